#pragma once

namespace platform::x11 {

/// Waits until the program with the focus has read the events sent to it so far; false when it has
/// not within a few seconds. One that cannot be asked is given a moment.
bool awaitActiveProgram();

} // namespace platform::x11
