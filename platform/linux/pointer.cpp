#include "platform/pointer.h"

#include "platform/linux/x11_requests.h"

#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

class X11Pointer : public Pointer
{
public:
    Result<Point> position() override
    {
        const Result<Display *> display = m_connection.display();
        if (!display)
            return display.error();
        Window root = None;
        Window child = None;
        Point onDesktop;
        Point inWindow;
        unsigned buttons = 0;
        XQueryPointer(*display, DefaultRootWindow(*display), &root, &child, &onDesktop.x,
                      &onDesktop.y, &inWindow.x, &inWindow.y, &buttons);
        return onDesktop;
    }

    Result<> moveTo(Point position) override
    {
        const Result<Display *> display = m_connection.display();
        if (!display)
            return display.error();
        // The request carries 16 bits.
        const auto limited = [](int value) { return std::clamp(value, 0, 0x7FFF); };
        XTestFakeMotionEvent(*display, DefaultScreen(*display), limited(position.x),
                             limited(position.y), CurrentTime);
        return x11::sync(*display);
    }

    // The server counts the hides of each client, and forgets them when the client goes.
    Result<> hide() override { return changeVisibility(XFixesHideCursor); }
    Result<> show() override { return changeVisibility(XFixesShowCursor); }

private:
    Result<> changeVisibility(void (*change)(Display *, Window))
    {
        const Result<Display *> display = m_connection.display();
        if (!display)
            return display.error();
        if (!m_hasFixes) {
            int unused = 0;
            int major = 4; // the first to hide the pointer
            int minor = 0;
            if (!XFixesQueryExtension(*display, &unused, &unused)
                || !XFixesQueryVersion(*display, &major, &minor) || major < 4)
                return Error{ENOTSUP, "The X server lacks XFixes 4"};
            m_hasFixes = true;
        }
        change(*display, DefaultRootWindow(*display));
        return x11::sync(*display);
    }

    x11::Connection m_connection;
    bool m_hasFixes = false;
};

} // namespace

std::unique_ptr<Pointer> createPointer()
{
    return std::make_unique<X11Pointer>();
}

} // namespace platform
