#include "platform/linux/input/channel.h"

#include <X11/extensions/XTest.h>

#include <chrono>

namespace platform::x11 {

std::shared_ptr<InputChannel> InputChannel::shared()
{
    static std::mutex mutex;
    static std::weak_ptr<InputChannel> existing;

    const std::lock_guard lock(mutex);
    std::shared_ptr<InputChannel> channel = existing.lock();
    if (!channel)
        existing = channel = std::make_shared<InputChannel>();
    return channel;
}

Result<InputChannel::Access> InputChannel::access()
{
    std::unique_lock lock(m_mutex);
    if (const Result<> opened = open(); !opened)
        return opened.error();
    return Access(*this, std::move(lock));
}

Result<> InputChannel::open()
{
    const Result<Display *> display = m_connection.display();
    if (!display)
        return display.error();
    if (m_interceptor)
        return {};

    int xinputOpcode = 0;
    int xkbEventType = 0;
    int unused = 0;
    int major = 2;
    int minor = 2; // Older versions send no raw events during a grab.
    if (!XQueryExtension(*display, "XInputExtension", &xinputOpcode, &unused, &unused)
        || XIQueryVersion(*display, &major, &minor) != Success
        || !XkbQueryExtension(*display, nullptr, &xkbEventType, nullptr, nullptr, nullptr)
        || !XTestQueryExtension(*display, &unused, &unused, &unused, &unused)) {
        return Error{ENOTSUP, "The X server lacks XInput 2, XKB or XTest"};
    }
    m_display = *display;
    m_ownInput.emplace(m_display);
    m_interceptor.emplace(m_display, xinputOpcode, xkbEventType, *m_ownInput);
    return {};
}

InputChannel::Access::Access(InputChannel &channel, std::unique_lock<std::mutex> lock)
    : m_channel(channel)
    , m_lock(std::move(lock))
{
    m_channel.m_interceptor->catchUp();
}

InputChannel::Access::~Access()
{
    if (m_lock)
        m_channel.m_interceptor->catchUp();
}

void InputChannel::Access::listen(const std::set<InputHooks::Device> &devices, InputFilter *filter)
{
    m_channel.m_interceptor->listen(devices, filter);
}

bool InputChannel::Access::filterSwallows(int code, bool down) const
{
    // A local server's time stamps are of this clock.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto timeMs = std::uint32_t(now / std::chrono::milliseconds(1));
    return m_channel.m_interceptor->filterSwallows({code, down, true, timeMs});
}

KeyLayout InputChannel::Access::injectionLayout()
{
    // The merged keyboard takes on the layout of the device that spoke last, so make that ours
    // with a release of the one keycode that no key has.
    constexpr int noKey = 8;
    m_channel.m_ownInput->send({key(noKey), false});
    return KeyLayout(display());
}

Result<> InputChannel::Access::send(const std::vector<Stroke> &strokes)
{
    m_channel.m_interceptor->catchUp();
    m_channel.m_interceptor->exempt(strokes);
    for (const Stroke &stroke : strokes)
        m_channel.m_ownInput->send(stroke);
    Result<> sent = sync(display());
    m_channel.m_releaseGuard.setHeld(m_channel.m_ownInput->held());
    return sent;
}

} // namespace platform::x11
