#pragma once

#include "platform/linux/input/control.h"

#include <X11/Xlib.h>

#include <deque>
#include <set>

namespace platform::x11 {

/// Makes input through XTest, and recognises it when it comes back as events. They look like the
/// user's, except that each bears the serial number of the request that caused it.
class OwnInput
{
public:
    explicit OwnInput(Display *display);

    void send(Stroke stroke);
    /// What those strokes have left down.
    const std::set<Control> &held() const { return m_held; }

    /// As if that device had made it.
    void send(Stroke stroke, int device);

    /// True, once, for the event that one of our strokes has caused.
    bool claim(unsigned long serial, Stroke stroke);
    bool isOwnRequest(unsigned long serial) const;

private:
    struct Sent
    {
        unsigned long serial;
        Stroke stroke;
    };

    void remember(Stroke stroke);

    Display *m_display;
    std::deque<Sent> m_sent;
    std::set<Control> m_held;
};

} // namespace platform::x11
