#pragma once

#include "platform/result.h"

namespace platform {

/// Makes the calling thread a single-threaded COM apartment, which the shell, the voices and the
/// search for clickable elements need. Each success is matched by one `uninitialiseCom`.
Result<> initialiseCom();
void uninitialiseCom();

} // namespace platform
