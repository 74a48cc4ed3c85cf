#pragma once

namespace platform::x11 {

/// Waits, for a few seconds at most, until the program with the focus has read the events sent to
/// it so far. One that cannot be asked is given a moment.
void awaitActiveProgram();

} // namespace platform::x11
