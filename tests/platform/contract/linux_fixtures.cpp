#include "fixtures.h"
#include "platform/linux/input/key_layout.h"
#include "platform/linux/x11_requests.h"
#include "support/devices/usbtree.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>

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
        XSelectInput(m_display, m_window, KeyPressMask | KeyReleaseMask);
        XMapWindow(m_display, m_window);
        XSync(m_display, False);
    }

    WindowId id() const override { return m_window; }
    WindowId control() const override { return m_window; }

    State state() override
    {
        catchUp();
        if (m_closed)
            return State::Closed;
        const auto shownAs = x11::property(m_display, m_window, "WM_STATE");
        if (!shownAs.empty() && shownAs.front() == IconicState)
            return State::Minimized;
        if (hasState("_NET_WM_STATE_MAXIMIZED_HORZ") && hasState("_NET_WM_STATE_MAXIMIZED_VERT"))
            return State::Maximized;
        return State::Normal;
    }

    std::vector<int> keys() override
    {
        catchUp();
        return m_keys;
    }

    std::vector<unsigned> requests() override
    {
        catchUp();
        return m_requests;
    }

private:
    /// Takes in the events that the server has sent so far.
    void catchUp()
    {
        XSync(m_display, False);
        while (!m_closed && XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == ClientMessage) {
                XDestroyWindow(m_display, m_window);
                XSync(m_display, False);
                m_closed = true;
            } else if (event.type == KeyPress || event.type == KeyRelease) {
                note(event.xkey);
            }
        }
    }

    /// Programs take these chords for the messages.
    void note(XKeyEvent &key)
    {
        const int code = m_layout.virtualKeyOf(int(key.keycode));
        m_keys.push_back(key.type == KeyPress ? code : -code);
        if (key.type != KeyPress || !(key.state & ControlMask))
            return;
        const KeySym letters[] = {XK_x, XK_c, XK_v};
        const KeySym *letter =
            std::find(std::begin(letters), std::end(letters), XLookupKeysym(&key, 0));
        if (letter != std::end(letters))
            m_requests.push_back(WindowControl::Cut + unsigned(letter - letters));
    }

    bool hasState(const char *name) const
    {
        const auto states = x11::property(m_display, m_window, "_NET_WM_STATE");
        return std::count(states.begin(), states.end(), x11::atom(m_display, name)) > 0;
    }

    x11::Connection m_connection;
    Display *const m_display = *m_connection.display();
    const Window m_window;
    const x11::KeyLayout m_layout{m_display};
    bool m_closed = false;
    std::vector<int> m_keys;
    std::vector<unsigned> m_requests;
};

/// Devices by way of umockdev, which this test links.
class UmockdevBus final : public TestUsbBus
{
public:
    UsbSerialPort plug(const TestUsbDevice &device) override
    {
        const int number = ++m_count;
        char id[2][5];
        std::snprintf(id[0], sizeof id[0], "%04x", device.vendorId);
        std::snprintf(id[1], sizeof id[1], "%04x", device.productId);
        // Only the port's name matters here, not what is behind it.
        m_tree.plug({id[0], id[1], device.port == TestUsbPort::Virtual ? "ftdi_sio" : "cp210x",
                     device.manufacturer, device.product, device.serial},
                    number, device.port == TestUsbPort::Absent ? "" : "null");

        UsbSerialPort described{"/devices/usb1/1-" + std::to_string(number), device.serial,
                                device.product, device.manufacturer, ""};
        if (device.port != TestUsbPort::Absent)
            described.portName = "ttyUSB" + std::to_string(number);
        return described;
    }

private:
    simulated::UsbTree m_tree;
    int m_count = 0;
};

} // namespace

std::unique_ptr<TestWindow> openTestWindow(Point topLeft)
{
    return std::make_unique<X11Window>(topLeft);
}

/// Xvfb, the private desktop's X server, has no power management (DPMS), which is what the
/// backend watches.
std::unique_ptr<TestMonitor> testMonitor()
{
    return nullptr;
}

std::unique_ptr<TestUsbBus> testUsbBus()
{
    return std::make_unique<UmockdevBus>();
}

std::filesystem::path trustTestAuthority()
{
    return "trusted.pem";
}

int refusalCodeFor(SignatureFlaw)
{
    return EKEYREJECTED;
}
