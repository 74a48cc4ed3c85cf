#include "soak/xserver.h"

#include "platform/linux/x11_display.h"

namespace soak {

std::string heldInput()
{
    const platform::DisplayConnection display(XOpenDisplay(nullptr));
    if (!display)
        return "no display";
    std::string held;
    const auto add = [&](const char *kind, int number) {
        held += (held.empty() ? "" : ", ") + (kind + std::to_string(number));
    };

    char keys[32];
    XQueryKeymap(display.get(), keys);
    for (int keycode = 0; keycode < 256; ++keycode) {
        if (keys[keycode / 8] >> keycode % 8 & 1)
            add("key ", keycode);
    }

    Window window = DefaultRootWindow(display.get());
    int unused = 0;
    unsigned state = 0;
    XQueryPointer(display.get(), window, &window, &window, &unused, &unused, &unused, &unused,
                  &state);
    for (int button = 1; button <= 5; ++button) {
        if (state & Button1Mask << (button - 1))
            add("button ", button);
    }
    return held;
}

void askToClose(unsigned long window)
{
    const platform::DisplayConnection display(XOpenDisplay(nullptr));
    if (!display)
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; }); // It may have gone meanwhile.
    XSendEvent(display.get(), window, False, NoEventMask, &event);
}

} // namespace soak
