#pragma once

#include "platform/linux/input/control.h"

#include <X11/Xlib.h>

#include <set>

namespace platform::x11 {

/// Keys pressed with Alt but not Control are left to the system.
constexpr bool isSystemChord(unsigned modifiers)
{
    return (modifiers & (Mod1Mask | ControlMask)) == Mod1Mask;
}

/// Passive grabs that keep presses from every other program.
///
/// They are made on the physical devices, ahead of the merged keyboard and pointer that programs
/// listen to. So they work while a menu holds a grab of its own and on keys that the window manager
/// binds, and they disturb neither the focus nor the modifiers.
///
/// They are asynchronous: the server never waits for us, and ends a grab by itself when the key is
/// released. A process that hangs or is stopped cannot freeze the user's input.
class Grabs
{
public:
    explicit Grabs(Display *display);

    const std::set<Control> &controls() const { return m_controls; }
    /// In effect on return.
    void set(const std::set<Control> &controls);

private:
    Display *m_display;
    std::set<Control> m_controls;
};

} // namespace platform::x11
