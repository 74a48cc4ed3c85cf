#pragma once

#include "platform/result.h"

#include <functional>
#include <memory>

namespace platform {

/// Reports for as long as it exists, and not after its destructor has returned.
class MonitorPowerWatch
{
public:
    virtual ~MonitorPowerWatch() = default;
};

/// Called, on any thread, when the monitor goes off or comes back on.
using MonitorPowerHandler = std::function<void(bool on)>;

Result<std::unique_ptr<MonitorPowerWatch>> watchMonitorPower(MonitorPowerHandler handler);

} // namespace platform
