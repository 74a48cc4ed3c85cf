#pragma once

#include "platform/result.h"

namespace platform {

/// Has the system shut down and switch off, without asking the user or other programs. Returns
/// once the system has accepted or refused.
Result<> powerOff();

} // namespace platform
