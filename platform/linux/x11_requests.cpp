#include "platform/linux/x11_requests.h"

#include <algorithm>
#include <utility>

namespace platform::x11 {
namespace {

thread_local int firstError = Success;

int recordError(Display *, XErrorEvent *event)
{
    if (firstError == Success)
        firstError = event->error_code;
    return 0;
}

} // namespace

Result<Display *> Connection::display()
{
    if (!m_display) {
        Result<DisplayConnection> opened = openDisplay();
        if (!opened)
            return opened.error();
        m_display = *std::move(opened);
        XSetErrorHandler(recordError);
    }
    firstError = Success;
    return m_display.get();
}

Result<> sync(Display *display)
{
    XSync(display, False);
    const int code = std::exchange(firstError, Success);
    if (code == Success)
        return {};
    char text[128];
    XGetErrorText(display, code, text, sizeof text);
    return Error{code, text};
}

Atom atom(Display *display, const char *name)
{
    return XInternAtom(display, name, False);
}

std::vector<unsigned long> property(Display *display, Window window, const char *name)
{
    constexpr long mostItems = 1024;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    XGetWindowProperty(display, window, atom(display, name), 0, mostItems, False, AnyPropertyType,
                       &type, &format, &count, &remaining, &data);
    const Owned<unsigned long> items(reinterpret_cast<unsigned long *>(data));
    if (!items || format != 32)
        return {};
    return {items.get(), items.get() + count};
}

std::optional<Window> activeWindow(Display *display)
{
    const auto active = property(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW");
    if (active.empty() || active.front() == None)
        return std::nullopt;
    return active.front();
}

XEvent clientMessage(Display *display, Window window, const char *type,
                     std::initializer_list<long> data)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(display, type);
    event.xclient.format = 32;
    std::copy(data.begin(), data.end(), event.xclient.data.l);
    return event;
}

} // namespace platform::x11
