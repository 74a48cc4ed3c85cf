#include "platform/linux/input/interceptor.h"

#include "platform/key_codes.h"

namespace platform::x11 {
namespace {

Stroke strokeOf(int eventType, int detail)
{
    switch (eventType) {
    case XI_KeyPress:
    case XI_RawKeyPress:
        return {key(detail), true};
    case XI_KeyRelease:
    case XI_RawKeyRelease:
        return {key(detail), false};
    case XI_ButtonPress:
    case XI_RawButtonPress:
        return {button(detail), true};
    default:
        return {button(detail), false};
    }
}

} // namespace

Interceptor::Interceptor(Display *display, int xinputOpcode, int xkbEventType, OwnInput &ownInput)
    : m_display(display)
    , m_xinputOpcode(xinputOpcode)
    , m_xkbEventType(xkbEventType)
    , m_ownInput(ownInput)
    , m_layout(display)
    , m_grabs(display)
{
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    for (const int type :
         {XI_RawKeyPress, XI_RawKeyRelease, XI_RawButtonPress, XI_RawButtonRelease})
        XISetMask(bits, type);
    XIEventMask mask{XIAllDevices, sizeof bits, bits};
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    XkbSelectEvents(display, XkbUseCoreKbd, XkbNewKeyboardNotifyMask, XkbNewKeyboardNotifyMask);
    XSync(display, False);
}

void Interceptor::listen(const std::set<InputHooks::Device> &devices, InputFilter *filter)
{
    m_devices = devices;
    m_filter = devices.empty() ? nullptr : filter;
}

bool Interceptor::listensTo(int code) const
{
    using Device = InputHooks::Device;
    return code != 0 && m_devices.count(isMouseCode(code) ? Device::Mouse : Device::Keyboard);
}

bool Interceptor::filterSwallows(const InputEvent &event) const
{
    return listensTo(event.code) && m_filter->swallows(event);
}

void Interceptor::catchUp()
{
    do {
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            handle(event);
        }
        m_grabs.set(controlsToGrab());
    } while (XPending(m_display));
}

void Interceptor::exempt(const std::vector<Stroke> &strokes)
{
    std::set<Control> controls = m_grabs.controls();
    for (const Stroke &stroke : strokes) {
        if (stroke.down)
            controls.erase(stroke.control);
    }
    m_grabs.set(controls);
}

void Interceptor::handle(XEvent &event)
{
    // Injection brings in the layout of the XTest keyboard, which need not be the user's.
    if (event.type == m_xkbEventType && !m_ownInput.isOwnRequest(event.xany.serial)
        && reinterpret_cast<XkbAnyEvent &>(event).xkb_type == XkbNewKeyboardNotify) {
        m_layout = KeyLayout(m_display);
    }

    XGenericEventCookie &cookie = event.xcookie;
    if (cookie.type != GenericEvent || cookie.extension != m_xinputOpcode
        || !XGetEventData(m_display, &cookie)) {
        return;
    }
    if (cookie.evtype >= XI_RawKeyPress && cookie.evtype <= XI_RawButtonRelease)
        report(cookie.serial, *static_cast<XIRawEvent *>(cookie.data));
    else if (cookie.evtype >= XI_KeyPress && cookie.evtype <= XI_ButtonRelease)
        endGrab(*static_cast<XIDeviceEvent *>(cookie.data));
    XFreeEventData(m_display, &cookie);
}

void Interceptor::report(unsigned long serial, const XIRawEvent &event)
{
    const Stroke stroke = strokeOf(event.evtype, event.detail);
    const bool isMergedCopy = event.deviceid != event.sourceid;
    if (isMergedCopy || m_ownInput.claim(serial, stroke))
        return;

    if (!stroke.control.isButton) {
        unsigned modifiers = 0;
        for (const int keycode : m_heldModifierKeys)
            modifiers |= m_layout.modifiersOf(keycode);
        // A modifier that serves as a switch modifies nothing.
        if (!stroke.down)
            m_heldModifierKeys.erase(event.detail);
        else if (m_layout.modifiersOf(event.detail) && !m_grabs.controls().count(stroke.control))
            m_heldModifierKeys.insert(event.detail);
        if (stroke.down && isSystemChord(modifiers))
            return;
    }
    // The grabs have already acted on the answer.
    filterSwallows({codeOf(stroke.control), stroke.down, false, std::uint32_t(event.time)});
}

void Interceptor::endGrab(const XIDeviceEvent &event)
{
    const auto [control, down] = strokeOf(event.evtype, event.detail);
    const bool isSwallowed = m_grabs.controls().count(control);
    // The release of a real button lets go of XTest's too, unless it comes during the grab. So in
    // a drag of ours the grab runs its course.
    if (isSwallowed && control.isButton && m_ownInput.held().count(control))
        return;
    if (down) {
        // The grab holds back the whole device until the key is up, so we release it on the user's
        // behalf. It then does not repeat, and its real release reaches only us, as a raw event.
        m_ownInput.send({control, false}, event.sourceid);
        XIUngrabDevice(m_display, event.deviceid, CurrentTime);
    }
    if (isSwallowed || (event.flags & XIKeyRepeat))
        return;

    // Something else that the device did in that moment: pass it on. A press goes as a whole tap,
    // as its release may already have gone by.
    if (down)
        m_ownInput.send({control, true}, event.sourceid);
    m_ownInput.send({control, false}, event.sourceid);
}

std::set<Control> Interceptor::controlsToGrab() const
{
    std::set<Control> controls;
    if (!m_filter)
        return controls;
    for (const int code : m_filter->interceptedCodes()) {
        if (!listensTo(code))
            continue;
        if (const int number = buttonOfCode(code))
            controls.insert(button(number));
        for (int keycode = 0; keycode < keycodeCount; ++keycode) {
            if (m_layout.virtualKeyOf(keycode) == code)
                controls.insert(key(keycode));
        }
    }
    return controls;
}

int Interceptor::codeOf(Control control) const
{
    return control.isButton ? codeOfButton(control.number) : m_layout.virtualKeyOf(control.number);
}

} // namespace platform::x11
