#include "platform/monitor_power.h"

#include "platform/linux/error.h"
#include "platform/linux/x11_display.h"

#include <X11/extensions/dpms.h>

#include <future>
#include <thread>

namespace platform {
namespace {

/// DPMS announces nothing, so it is asked.
constexpr std::chrono::milliseconds pollInterval(500);

class DpmsWatch : public MonitorPowerWatch
{
public:
    DpmsWatch(DisplayConnection display, MonitorPowerHandler handler)
        : m_display(std::move(display))
        , m_handler(std::move(handler))
        , m_thread(&DpmsWatch::poll, this, m_stop.get_future())
    {}

    ~DpmsWatch() override
    {
        m_stop.set_value();
        m_thread.join();
    }

private:
    bool isMonitorOn() const
    {
        CARD16 level = DPMSModeOn;
        BOOL enabled = False;
        DPMSInfo(m_display.get(), &level, &enabled);
        return !enabled || level == DPMSModeOn;
    }

    void poll(std::future<void> stopped) const
    {
        bool on = true;
        while (stopped.wait_for(pollInterval) == std::future_status::timeout) {
            if (isMonitorOn() != on) {
                on = !on;
                m_handler(on);
            }
        }
    }

    DisplayConnection m_display;
    MonitorPowerHandler m_handler;
    std::promise<void> m_stop;
    std::thread m_thread;
};

} // namespace

Result<std::unique_ptr<MonitorPowerWatch>> watchMonitorPower(MonitorPowerHandler handler)
{
    auto display = openDisplay();
    if (!display)
        return display.error();

    int firstEvent = 0;
    int firstError = 0;
    if (!DPMSQueryExtension(display->get(), &firstEvent, &firstError))
        return systemError(ENOTSUP);
    return {std::make_unique<DpmsWatch>(std::move(*display), std::move(handler))};
}

} // namespace platform
