#include "platform/linux/input/ping.h"

#include "platform/linux/x11_requests.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform::x11 {
namespace {

using namespace std::chrono_literals;

constexpr auto longestWait = 5s;
constexpr auto blindWait = 100ms;

bool propertyHolds(Display *display, Window window, const char *name, unsigned long value)
{
    const std::vector<unsigned long> items = property(display, window, name);
    return std::find(items.begin(), items.end(), value) != items.end();
}

/// The answer comes back through the root window, after the events ahead of the ping.
bool ping(Display *display, Window window, Atom protocol)
{
    constexpr long ourMark = 1; // In place of a time, unlike the window manager's own pings.
    // Toolkits differ in the mask with which they answer.
    XSelectInput(display, DefaultRootWindow(display), StructureNotifyMask | SubstructureNotifyMask);
    XEvent event =
        clientMessage(display, window, "WM_PROTOCOLS", {long(protocol), ourMark, long(window)});
    XSendEvent(display, window, False, NoEventMask, &event);

    const auto deadline = std::chrono::steady_clock::now() + longestWait;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    int remainingMs = 0;
    do {
        while (XPending(display)) {
            XNextEvent(display, &event);
            const long *data = event.xclient.data.l;
            if (event.type == ClientMessage && Atom(data[0]) == protocol && data[1] == ourMark)
                return true;
        }
        remainingMs = int((deadline - std::chrono::steady_clock::now()) / 1ms);
    } while (remainingMs > 0 && poll(&connection, 1, remainingMs) != 0);
    return false;
}

} // namespace

bool awaitActiveProgram()
{
    Connection connection;
    const Result<Display *> display = connection.display();
    const std::optional<Window> window = display ? activeWindow(*display) : std::nullopt;
    // Our own windows cannot answer while we wait.
    if (!window || propertyHolds(*display, *window, "_NET_WM_PID", getpid()))
        return true;

    const Atom protocol = atom(*display, "_NET_WM_PING");
    if (propertyHolds(*display, *window, "WM_PROTOCOLS", protocol))
        return ping(*display, *window, protocol);
    std::this_thread::sleep_for(blindWait);
    return true;
}

} // namespace platform::x11
