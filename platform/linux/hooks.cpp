#include "platform/hooks.h"

#include "platform/linux/error.h"
#include "platform/linux/file_descriptor.h"
#include "platform/linux/input/channel.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <thread>

namespace platform {
namespace {

/// Has the channel handle its events as they arrive.
class EventThread
{
public:
    EventThread(x11::InputChannel &channel, int connection, FileDescriptor stopEvent)
        : m_stopEvent(std::move(stopEvent))
        , m_thread([this, &channel, connection] { run(channel, connection); })
    {}

    ~EventThread()
    {
        eventfd_write(m_stopEvent.get(), 1);
        m_thread.join();
    }

private:
    void run(x11::InputChannel &channel, int connection) const
    {
        pollfd sources[] = {{m_stopEvent.get(), POLLIN, 0}, {connection, POLLIN, 0}};
        // When the server goes away, the toolkit notices too and ends the program.
        while (!sources[0].revents && !(sources[1].revents & (POLLHUP | POLLERR))) {
            (void)channel.access();
            poll(sources, std::size(sources), -1);
        }
    }

    FileDescriptor m_stopEvent;
    std::thread m_thread;
};

class X11Hooks : public InputHooks
{
public:
    ~X11Hooks() override
    {
        (void)remove(Device::Keyboard);
        (void)remove(Device::Mouse);
    }

    Result<> install(Device device, InputFilter &filter) override
    {
        Result<x11::InputChannel::Access> access = m_channel->access();
        if (!access)
            return access.error();
        if (!m_thread) {
            FileDescriptor stopEvent(eventfd(0, EFD_CLOEXEC));
            if (!stopEvent)
                return systemError();
            m_thread.emplace(*m_channel, ConnectionNumber(access->display()), std::move(stopEvent));
        }
        m_devices.insert(device);
        access->listen(m_devices, &filter);
        m_filter = &filter;
        return {};
    }

    Result<> remove(Device device) override
    {
        if (!m_devices.erase(device))
            return Error{ENOENT, "The hook is not installed"};
        if (m_devices.empty())
            m_thread.reset();
        Result<x11::InputChannel::Access> access = m_channel->access();
        if (!access)
            return access.error();
        access->listen(m_devices, m_filter);
        return {};
    }

    void refresh() override
    {
        if (m_devices.empty())
            return;
        // What the user has done so far is judged by the grabs that it met.
        if (const Result<x11::InputChannel::Access> access = m_channel->access())
            (void)x11::sync(access->display());
    }

private:
    const std::shared_ptr<x11::InputChannel> m_channel = x11::InputChannel::shared();
    std::set<Device> m_devices;
    InputFilter *m_filter = nullptr;
    std::optional<EventThread> m_thread;
};

} // namespace

std::unique_ptr<InputHooks> createInputHooks()
{
    return std::make_unique<X11Hooks>();
}

} // namespace platform
