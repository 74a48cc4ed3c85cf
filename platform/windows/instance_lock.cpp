#include "platform/instance_lock.h"

#include "platform/windows/error.h"
#include "platform/windows/handle.h"
#include "platform/windows/text.h"

namespace platform {
namespace {

/// A mutex belongs to the thread that took it, which must therefore outlive the lock.
class MutexLock final : public InstanceLock
{
public:
    explicit MutexLock(Handle mutex)
        : m_mutex(std::move(mutex))
    {}

    ~MutexLock() override { ReleaseMutex(m_mutex.get()); }

private:
    const Handle m_mutex;
};

} // namespace

Result<std::unique_ptr<InstanceLock>> tryLockInstance(const std::string &name)
{
    const std::wstring wideName = toWide(name);
    Handle mutex(CreateMutexW(nullptr, FALSE, wideName.c_str()));
    if (!mutex) {
        // An instance with more rights than ours has made a mutex that we may not even open.
        if (GetLastError() == ERROR_ACCESS_DENIED)
            return {nullptr};
        return systemError();
    }

    switch (WaitForSingleObject(mutex.get(), 0)) {
    case WAIT_OBJECT_0:
    case WAIT_ABANDONED:
        return {std::make_unique<MutexLock>(std::move(mutex))};
    case WAIT_TIMEOUT:
        return {nullptr};
    default:
        return systemError();
    }
}

} // namespace platform
