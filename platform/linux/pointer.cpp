#include "platform/pointer.h"

#include "platform/linux/x11_requests.h"

#include <X11/extensions/XTest.h>

#include <algorithm>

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

private:
    x11::Connection m_connection;
};

} // namespace

std::unique_ptr<Pointer> createPointer()
{
    return std::make_unique<X11Pointer>();
}

} // namespace platform
