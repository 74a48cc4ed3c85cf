#pragma once

#include "platform/linux/input/interceptor.h"
#include "platform/linux/input/release_guard.h"
#include "platform/linux/x11_requests.h"

#include <mutex>

namespace platform::x11 {

/// The X connection that the hooks and the injection share, which lets the hooks tell our own
/// input from the user's and step aside for it. Any thread may use it.
class InputChannel
{
public:
    /// The sole use of the channel. Events that have arrived are handled as it begins and ends, so
    /// none is ever left in Xlib's queue, where a thread that waits on the socket would miss it.
    class Access
    {
    public:
        Access(Access &&) = default;
        ~Access();

        Display *display() const { return m_channel.m_display; }

        void listen(const std::set<InputHooks::Device> &devices, InputFilter *filter);
        /// Shows the filter an event that is about to be injected.
        bool filterSwallows(int code, bool down) const;

        /// The layout by which programs will read injected keys.
        KeyLayout injectionLayout();
        /// Injects the strokes past our own grabs, and waits until the server has delivered them.
        Result<> send(const std::vector<Stroke> &strokes);

    private:
        friend InputChannel;
        Access(InputChannel &channel, std::unique_lock<std::mutex> lock);

        InputChannel &m_channel;
        std::unique_lock<std::mutex> m_lock;
    };

    static std::shared_ptr<InputChannel> shared();

    Result<Access> access();

private:
    Result<> open();

    std::mutex m_mutex;
    Connection m_connection;
    Display *m_display = nullptr;
    std::optional<OwnInput> m_ownInput;
    std::optional<Interceptor> m_interceptor;
    ReleaseGuard m_releaseGuard;
};

} // namespace platform::x11
