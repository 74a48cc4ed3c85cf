#pragma once

#include "platform/instance_lock.h"

#include <QtGlobal>

/// This process's place among the starts of the program. The first instance alone owns the log
/// file and the record of whether the last run ended in order.
class Instance
{
public:
    enum class Role { First, Later, Unknown };

    Instance() = default;
    ~Instance();
    Q_DISABLE_COPY_MOVE(Instance)

    /// Becomes the first instance unless another process is it. Once first, always first.
    Role claim();

    /// Unless this is recorded, the next start keeps a copy of the log.
    static void recordOrderlyEnd(bool orderly);

private:
    std::unique_ptr<platform::InstanceLock> m_lock;
};
