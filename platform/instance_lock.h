#pragma once

#include "platform/result.h"

#include <memory>

namespace platform {

/// A name that one process of the user's log-on holds, until it destroys this object or ends in
/// whatever way.
class InstanceLock
{
public:
    virtual ~InstanceLock() = default;
};

/// Does not wait: the lock is null when another process holds the name.
Result<std::unique_ptr<InstanceLock>> tryLockInstance(const std::string &name);

} // namespace platform
