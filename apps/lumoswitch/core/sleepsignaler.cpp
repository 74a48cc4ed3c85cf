#include "core/sleepsignaler.h"

#include "core/log.h"

SleepSignaler::SleepSignaler(const WatchFunction &watch)
{
    auto started = watch([this](bool on) {
        QMetaObject::invokeMethod(
            this, [this, on] { announce(on); }, Qt::QueuedConnection);
    });
    if (started)
        m_watch = std::move(*started);
    else
        LOG_INFO("The monitor's power state is unknown: %s", started.error().text.c_str());
}

void SleepSignaler::announce(bool monitorOn)
{
    if (monitorOn) {
        LOG_DEBUG("Waking up");
        emit wakingUp();
    } else {
        LOG_DEBUG("Going to sleep");
        emit goingToSleep();
    }
}
