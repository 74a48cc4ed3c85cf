#include "platform/broadcast.h"

#include "platform/linux/error.h"
#include "platform/linux/file_descriptor.h"
#include "platform/linux/xdg.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <atomic>
#include <thread>

// Each listener binds a datagram socket "<name>@<process>.<number>" in the runtime folder.

namespace platform {
namespace {

namespace fs = std::filesystem;

FileDescriptor datagramSocket()
{
    return FileDescriptor(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
}

/// Calls `bind` or `connect`.
Result<> attach(decltype(connect) operation, const FileDescriptor &socket, const fs::path &path)
{
    sockaddr_un address{AF_UNIX, {}};
    if (path.native().size() >= sizeof address.sun_path)
        return systemError(ENAMETOOLONG);
    path.native().copy(address.sun_path, sizeof address.sun_path);
    if (operation(socket.get(), reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return systemError();
    return {};
}

class SocketListener : public BroadcastListener
{
public:
    SocketListener(FileDescriptor socket, fs::path path, std::function<void()> handler)
        : m_socket(std::move(socket))
        , m_path(std::move(path))
        , m_thread(&SocketListener::receive, this, std::move(handler))
    {}

    ~SocketListener() override
    {
        unlink(m_path.c_str());
        shutdown(m_socket.get(), SHUT_RDWR);
        m_thread.join();
    }

private:
    void receive(const std::function<void()> &handler) const
    {
        char message = 0;
        while (TEMP_FAILURE_RETRY(recv(m_socket.get(), &message, 1, 0)) > 0)
            handler();
    }

    FileDescriptor m_socket;
    fs::path m_path;
    std::thread m_thread;
};

} // namespace

Result<> broadcast(const std::string &name)
{
    const auto folder = xdg::runtimeFolder();
    if (!folder)
        return folder.error();

    std::error_code error;
    for (const fs::path &path : fs::directory_iterator(*folder, error)) {
        if (path.filename().native().rfind(name + '@', 0) != 0)
            continue;
        const FileDescriptor socket = datagramSocket();
        if (const auto connected = attach(connect, socket, path))
            send(socket.get(), "!", 1, MSG_DONTWAIT | MSG_NOSIGNAL);
        else if (connected.error().code == ECONNREFUSED)
            unlink(path.c_str()); // left by a process that was killed
    }
    if (error)
        return systemError(error.value());
    return {};
}

Result<std::unique_ptr<BroadcastListener>> listenForBroadcast(const std::string &name,
                                                              std::function<void()> handler)
{
    const auto folder = xdg::runtimeFolder();
    if (!folder)
        return folder.error();

    static std::atomic<int> listeners;
    const fs::path path =
        *folder / (name + '@' + std::to_string(getpid()) + '.' + std::to_string(++listeners));
    unlink(path.c_str());

    FileDescriptor socket = datagramSocket();
    if (const auto bound = attach(bind, socket, path); !bound)
        return bound.error();
    return {std::make_unique<SocketListener>(std::move(socket), path, std::move(handler))};
}

} // namespace platform
