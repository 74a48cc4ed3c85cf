#pragma once

#include "platform/result.h"

#include <memory>

namespace platform {

/// While it exists, the left and the right Windows key reach neither the desktop nor any program.
/// One that serves as a switch keeps working as such, for its user has no other way out.
class WindowsKeyLock
{
public:
    virtual ~WindowsKeyLock() = default;
};

/// To be called, and the lock destroyed, on the thread that runs the event loop.
Result<std::unique_ptr<WindowsKeyLock>> lockWindowsKeys();

} // namespace platform
