#pragma once

#include "platform/hooks.h"
#include "platform/linux/input/grabs.h"
#include "platform/linux/input/key_layout.h"
#include "platform/linux/input/own_input.h"

#include <X11/extensions/XInput2.h>

#include <vector>

namespace platform::x11 {

/// Does for X what a hook does: raw events tell the filter what the user does, and grabs hide from
/// the other programs what it wants swallowed.
class Interceptor
{
public:
    Interceptor(Display *display, int xinputOpcode, int xkbEventType, OwnInput &ownInput);

    void listen(const std::set<InputHooks::Device> &devices, InputFilter *filter);
    bool filterSwallows(const InputEvent &event) const;

    /// Handles every event that has arrived, and brings the grabs in line with the filter.
    void catchUp();
    /// Lets these through, until the next catchUp().
    void exempt(const std::vector<Stroke> &strokes);

private:
    void handle(XEvent &event);
    void report(unsigned long serial, const XIRawEvent &event);
    void endGrab(const XIDeviceEvent &event);
    std::set<Control> controlsToGrab() const;
    int codeOf(Control control) const;
    bool listensTo(int code) const;

    Display *m_display;
    int m_xinputOpcode;
    int m_xkbEventType;
    OwnInput &m_ownInput;
    KeyLayout m_layout;
    Grabs m_grabs;
    std::set<InputHooks::Device> m_devices;
    InputFilter *m_filter = nullptr;
    std::set<int> m_heldModifierKeys;
};

} // namespace platform::x11
