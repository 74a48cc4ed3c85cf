#include "fixtures.h"
#include "platform/linux/x11_requests.h"

#include <X11/Xutil.h>

#include <algorithm>

using namespace platform;

namespace {

class X11Window final : public TestWindow
{
public:
    explicit X11Window(Point topLeft)
        : m_window(XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), topLeft.x,
                                       topLeft.y, size, size, 0, 0, 0))
    {
        XSizeHints placement{};
        placement.flags = USPosition;
        XSetWMNormalHints(m_display, m_window, &placement);
        Atom closeRequest = x11::atom(m_display, "WM_DELETE_WINDOW");
        XSetWMProtocols(m_display, m_window, &closeRequest, 1);
        XMapWindow(m_display, m_window);
        XSync(m_display, False);
    }

    WindowId id() const override { return m_window; }
    WindowId control() const override { return m_window; }

    State state() override
    {
        XEvent closeRequest;
        if (XCheckTypedWindowEvent(m_display, m_window, ClientMessage, &closeRequest)) {
            XDestroyWindow(m_display, m_window);
            XSync(m_display, False);
            m_closed = true;
        }
        if (m_closed)
            return State::Closed;
        const auto shownAs = x11::property(m_display, m_window, "WM_STATE");
        if (!shownAs.empty() && shownAs.front() == IconicState)
            return State::Minimized;
        if (hasState("_NET_WM_STATE_MAXIMIZED_HORZ") && hasState("_NET_WM_STATE_MAXIMIZED_VERT"))
            return State::Maximized;
        return State::Normal;
    }

private:
    bool hasState(const char *name) const
    {
        const auto states = x11::property(m_display, m_window, "_NET_WM_STATE");
        return std::count(states.begin(), states.end(), x11::atom(m_display, name)) > 0;
    }

    x11::Connection m_connection;
    Display *const m_display = *m_connection.display();
    const Window m_window;
    bool m_closed = false;
};

} // namespace

std::unique_ptr<TestWindow> openTestWindow(Point topLeft)
{
    return std::make_unique<X11Window>(topLeft);
}

std::filesystem::path trustTestAuthority()
{
    return "trusted.pem";
}

int refusalCodeFor(SignatureFlaw)
{
    return EKEYREJECTED;
}
