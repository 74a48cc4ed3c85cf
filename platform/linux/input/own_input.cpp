#include "platform/linux/input/own_input.h"

#include <X11/extensions/XTest.h>

#include <algorithm>

namespace platform::x11 {

OwnInput::OwnInput(Display *display)
    : m_display(display)
{}

void OwnInput::send(Stroke stroke)
{
    const auto request = stroke.control.isButton ? XTestFakeButtonEvent : XTestFakeKeyEvent;
    request(m_display, unsigned(stroke.control.number), stroke.down, CurrentTime);
    remember(stroke);
    if (stroke.down)
        m_held.insert(stroke.control);
    else
        m_held.erase(stroke.control);
}

void OwnInput::send(Stroke stroke, int device)
{
    XDevice source{XID(device), 0, nullptr};
    const auto request =
        stroke.control.isButton ? XTestFakeDeviceButtonEvent : XTestFakeDeviceKeyEvent;
    request(m_display, &source, unsigned(stroke.control.number), stroke.down, nullptr, 0,
            CurrentTime);
    remember(stroke);
}

void OwnInput::remember(Stroke stroke)
{
    m_sent.push_back({XNextRequest(m_display) - 1, stroke});
}

bool OwnInput::claim(unsigned long serial, Stroke stroke)
{
    // The server drops some strokes, such as the press of a modifier that is already down.
    while (!m_sent.empty() && m_sent.front().serial < serial)
        m_sent.pop_front();
    if (m_sent.empty() || m_sent.front().serial != serial || !(m_sent.front().stroke == stroke))
        return false;
    m_sent.pop_front();
    return true;
}

bool OwnInput::isOwnRequest(unsigned long serial) const
{
    return std::any_of(m_sent.begin(), m_sent.end(),
                       [serial](const Sent &sent) { return sent.serial == serial; });
}

} // namespace platform::x11
