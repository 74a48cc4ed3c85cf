#pragma once

#include "platform/linux/x11_display.h"

#include <optional>
#include <vector>

namespace platform::x11 {

struct Freer
{
    void operator()(void *memory) const { XFree(memory); }
};

/// Memory that Xlib has handed out.
template <typename T>
using Owned = std::unique_ptr<T, Freer>;

/// A connection on which a failed request is an error that `sync` reports, not the end of the
/// process. It opens at its first use, and serves one thread at a time.
class Connection
{
public:
    Result<Display *> display();

private:
    DisplayConnection m_display;
};

/// Waits until the server has carried out every request so far. Reports the first one that failed
/// on this thread since the last call.
Result<> sync(Display *display);

Atom atom(Display *display, const char *name);

/// The items of a window's 32-bit property; none when it has no such property.
std::vector<unsigned long> property(Display *display, Window window, const char *name);

/// The window that the window manager has given the focus.
std::optional<Window> activeWindow(Display *display);

/// A client message about `window`, ready for XSendEvent.
XEvent clientMessage(Display *display, Window window, const char *type,
                     std::initializer_list<long> data);

} // namespace platform::x11
