#pragma once

#include "platform/result.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <memory>

namespace platform {

struct DisplayCloser
{
    void operator()(Display *display) const { XCloseDisplay(display); }
};

/// A connection of one's own to the X server.
using DisplayConnection = std::unique_ptr<Display, DisplayCloser>;

inline Result<DisplayConnection> openDisplay()
{
    DisplayConnection display(XOpenDisplay(nullptr));
    if (!display)
        return Error{ENOTCONN, "Cannot open the X display"};
    return display;
}

} // namespace platform
