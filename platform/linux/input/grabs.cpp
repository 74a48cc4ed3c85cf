#include "platform/linux/input/grabs.h"

#include <X11/extensions/XInput2.h>

#include <vector>

namespace platform::x11 {
namespace {

/// Spelled out, so that a combination which another program has taken costs only that one.
std::vector<XIGrabModifiers> combinationsFor(Control control)
{
    std::vector<XIGrabModifiers> combinations;
    for (int modifiers = 0; modifiers <= 0xFF; ++modifiers) {
        const bool isSystemKey = !control.isButton && isSystemChord(unsigned(modifiers));
        if (!isSystemKey)
            combinations.push_back({modifiers, 0});
    }
    return combinations;
}

void grab(Display *display, Control control)
{
    // While a grab is active, it alone decides which of the device's events we get.
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    for (const int type :
         {XI_KeyPress, XI_KeyRelease, XI_ButtonPress, XI_ButtonRelease, XI_RawKeyPress,
          XI_RawKeyRelease, XI_RawButtonPress, XI_RawButtonRelease})
        XISetMask(bits, type);
    XIEventMask mask{XIAllDevices, sizeof bits, bits};

    std::vector<XIGrabModifiers> combinations = combinationsFor(control);
    const int count = int(combinations.size());
    const Window root = DefaultRootWindow(display);
    if (control.isButton) {
        XIGrabButton(display, XIAllDevices, control.number, root, None, XIGrabModeAsync,
                     XIGrabModeAsync, False, &mask, count, combinations.data());
    } else {
        XIGrabKeycode(display, XIAllDevices, control.number, root, XIGrabModeAsync, XIGrabModeAsync,
                      False, &mask, count, combinations.data());
    }
}

void ungrab(Display *display, Control control)
{
    XIGrabModifiers any{int(XIAnyModifier), 0};
    const auto request = control.isButton ? XIUngrabButton : XIUngrabKeycode;
    request(display, XIAllDevices, control.number, DefaultRootWindow(display), 1, &any);
}

} // namespace

Grabs::Grabs(Display *display)
    : m_display(display)
{}

void Grabs::set(const std::set<Control> &controls)
{
    if (controls == m_controls)
        return;
    for (const Control &control : m_controls) {
        if (!controls.count(control))
            ungrab(m_display, control);
    }
    for (const Control &control : controls) {
        if (!m_controls.count(control))
            grab(m_display, control);
    }
    m_controls = controls;
    XSync(m_display, False);
}

} // namespace platform::x11
