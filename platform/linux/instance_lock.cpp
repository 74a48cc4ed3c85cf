#include "platform/instance_lock.h"

#include "platform/linux/error.h"
#include "platform/linux/file_descriptor.h"
#include "platform/linux/xdg.h"

#include <fcntl.h>
#include <sys/file.h>

namespace platform {
namespace {

struct LockedFile : InstanceLock
{
    FileDescriptor file;
};

} // namespace

Result<std::unique_ptr<InstanceLock>> tryLockInstance(const std::string &name)
{
    const auto folder = xdg::runtimeFolder();
    if (!folder)
        return folder.error();

    // The file is never removed: two processes could then lock two files of one name.
    const std::filesystem::path path = *folder / (name + ".lock");
    auto lock = std::make_unique<LockedFile>();
    lock->file = FileDescriptor(open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600));
    if (lock->file && flock(lock->file.get(), LOCK_EX | LOCK_NB) == 0)
        return {std::move(lock)};
    if (errno == EWOULDBLOCK)
        return {nullptr};
    return systemError();
}

} // namespace platform
