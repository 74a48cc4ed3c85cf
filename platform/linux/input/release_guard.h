#pragma once

#include "platform/linux/file_descriptor.h"
#include "platform/linux/input/control.h"
#include "platform/linux/x11_display.h"

#include <sys/types.h>

#include <set>

namespace platform::x11 {

/// Lets go of the keys and buttons that we hold when this process ends, however it ends. X would
/// keep them down, and the user may have no way to free them.
///
/// A killed process can do nothing itself. So, from the first thing held, a shell waits with an X
/// connection of its own and the requests that release it, and sends them when our end of its
/// input closes.
class ReleaseGuard
{
public:
    ~ReleaseGuard();

    void setHeld(const std::set<Control> &held);

private:
    bool start();

    std::set<Control> m_held;
    DisplayConnection m_display;
    int m_xtestOpcode = 0;
    FileDescriptor m_shellInput;
    pid_t m_shell = 0;
};

} // namespace platform::x11
