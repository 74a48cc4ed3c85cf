#pragma once

#include "platform/monitor_power.h"

#include <QQuickWindow>

/// Announces that the monitor has gone off or come back on. The window is never shown.
class SleepSignaler : public QQuickWindow
{
    Q_OBJECT

public:
    using WatchFunction = std::function<decltype(platform::watchMonitorPower)>;

    explicit SleepSignaler(const WatchFunction &watch = platform::watchMonitorPower);

signals:
    void goingToSleep();
    void wakingUp();

private:
    void announce(bool monitorOn);

    std::unique_ptr<platform::MonitorPowerWatch> m_watch;
};
