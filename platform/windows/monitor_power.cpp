#include "platform/monitor_power.h"

#include "platform/windows/error.h"
#include "platform/windows/handle.h"
#include "platform/windows/hidden_window.h"

#include <optional>

namespace platform {
namespace {

struct NotifiedWatch final : MonitorPowerWatch
{
    std::unique_ptr<HiddenWindow> window;
    Owned<HPOWERNOTIFY, UnregisterPowerSettingNotification> registration;
};

std::optional<bool> monitorStateIn(UINT message, WPARAM event, LPARAM data)
{
    if (message != WM_POWERBROADCAST || event != PBT_POWERSETTINGCHANGE || !data)
        return std::nullopt;
    const auto &change = *reinterpret_cast<const POWERBROADCAST_SETTING *>(data);
    if (change.PowerSetting != GUID_MONITOR_POWER_ON || change.Data[0] > 1)
        return std::nullopt;
    return change.Data[0] == 1;
}

} // namespace

Result<std::unique_ptr<MonitorPowerWatch>> watchMonitorPower(MonitorPowerHandler handler)
{
    // Windows begins by telling the present state, which is no change.
    auto window = HiddenWindow::create(
        [handler = std::move(handler), on = true](UINT message, WPARAM event, LPARAM data) mutable {
            if (monitorStateIn(message, event, data) == !on) {
                on = !on;
                handler(on);
            }
        });
    if (!window)
        return window.error();

    auto watch = std::make_unique<NotifiedWatch>();
    watch->window = *std::move(window);
    watch->registration.reset(RegisterPowerSettingNotification(
        watch->window->handle(), &GUID_MONITOR_POWER_ON, DEVICE_NOTIFY_WINDOW_HANDLE));
    if (!watch->registration)
        return systemError();
    return {std::move(watch)};
}

} // namespace platform
