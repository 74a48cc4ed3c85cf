#pragma once

#include "platform/result.h"

namespace platform {

/// Makes the system's socket library usable (Windows Sockets 2.2). Each success is paired with one
/// stopSockets().
Result<> startSockets();
void stopSockets();

} // namespace platform
