#include "platform/window_control.h"

#include "platform/key_codes.h"
#include "platform/linux/error.h"
#include "platform/linux/input/channel.h"

#include <X11/Xutil.h>

namespace platform {
namespace {

/// Marks a request as the user's own, which window managers never refuse.
constexpr long fromPager = 2;

/// The program's own window inside a window manager's frame.
std::optional<Window> clientIn(Display *display, Window window)
{
    if (!x11::property(display, window, "WM_STATE").empty())
        return window;

    Window root = None;
    Window parent = None;
    Window *list = nullptr;
    unsigned count = 0;
    XQueryTree(display, window, &root, &parent, &list, &count);
    const x11::Owned<Window[]> children(list);
    for (unsigned i = 0; i < count; ++i) {
        if (const std::optional<Window> client = clientIn(display, children[i]))
            return client;
    }
    return std::nullopt;
}

class EwmhWindowControl : public WindowControl
{
public:
    std::optional<WindowId> foregroundWindow() override
    {
        const Result<Display *> display = m_connection.display();
        if (!display)
            return std::nullopt;
        return x11::activeWindow(*display).value_or(DefaultRootWindow(*display));
    }

    std::optional<WindowId> windowAt(Point position) override
    {
        const Result<Display *> display = m_connection.display();
        if (!display)
            return std::nullopt;
        const Window root = DefaultRootWindow(*display);
        Window frame = None;
        XTranslateCoordinates(*display, root, root, position.x, position.y, &position.x,
                              &position.y, &frame);
        return frame == None ? root : clientIn(*display, frame).value_or(frame);
    }

    Result<WindowId> focusWindow() override
    {
        const Result<Display *> display = m_connection.display();
        if (!display)
            return display.error();
        Window focus = None;
        int revertTo = 0;
        XGetInputFocus(*display, &focus, &revertTo);
        if (focus == None)
            return Error{BadWindow, "No window has the focus"};
        return focus;
    }

    Result<> show(WindowId window, ShowState state) override
    {
        if (state == ShowState::Minimized)
            return request(window, "WM_CHANGE_STATE", {IconicState});

        const Result<Display *> display = m_connection.display();
        if (!display)
            return display.error();
        // Restoring a minimized window brings it back as it was, maximized or not.
        const auto shownAs = x11::property(*display, window, "WM_STATE");
        const bool isMinimized = !shownAs.empty() && shownAs.front() == IconicState;
        if (state == ShowState::Maximized || !isMinimized) {
            Result<> requested =
                request(window, "_NET_WM_STATE",
                        {state == ShowState::Maximized,
                         long(x11::atom(*display, "_NET_WM_STATE_MAXIMIZED_HORZ")),
                         long(x11::atom(*display, "_NET_WM_STATE_MAXIMIZED_VERT")), fromPager});
            if (!requested)
                return requested;
        }
        return activate(window);
    }

    Result<> activate(WindowId window) override
    {
        return request(window, "_NET_ACTIVE_WINDOW", {fromPager, CurrentTime});
    }

    Result<> close(WindowId window) override
    {
        return request(window, "_NET_CLOSE_WINDOW", {CurrentTime, fromPager});
    }

    /// X has no such messages; every toolkit takes these chords instead.
    Result<> post(WindowId focus, unsigned message) override
    {
        if (message < Cut || message > Paste)
            return systemError(ENOTSUP);
        // The chord goes wherever the focus is, which may have moved on from the control meant.
        if (const Result<WindowId> current = focusWindow(); !current || *current != focus)
            return Error{BadWindow, "The window does not have the focus"};
        const auto channel = x11::InputChannel::shared();
        Result<x11::InputChannel::Access> access = channel->access();
        if (!access)
            return access.error();

        const x11::KeyLayout layout(access->display());
        const x11::Control control = x11::key(layout.keycodeOf(vk::Control));
        const x11::Control letter = x11::key(layout.keycodeOf("XCV"[message - Cut]));
        return access->send({{control, true}, {letter, true}, {letter, false}, {control, false}});
    }

private:
    Result<> request(Window window, const char *type, std::initializer_list<long> data)
    {
        const Result<Display *> display = m_connection.display();
        if (!display)
            return display.error();
        if (x11::property(*display, window, "WM_STATE").empty())
            return Error{BadWindow, "The window manager does not manage this window"};
        XEvent event = x11::clientMessage(*display, window, type, data);
        XSendEvent(*display, DefaultRootWindow(*display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
        return x11::sync(*display);
    }

    x11::Connection m_connection;
};

} // namespace

std::unique_ptr<WindowControl> createWindowControl()
{
    return std::make_unique<EwmhWindowControl>();
}

} // namespace platform
