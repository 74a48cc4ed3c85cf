#include "actuators/pointer/polltimer.h"

#include <algorithm>
#include <utility>

namespace {

/// The time of a longer stall is written off: the user saw nothing of it pass.
constexpr int mostTicksAtOnce = 10;

} // namespace

PollTimer::PollTimer(QObject *parent)
    : QObject(parent)
{
    m_clock.setLoopCount(-1);
    // Queued, because the clock may advance in the middle of a frame.
    connect(&m_clock, &QAbstractAnimation::currentLoopChanged, this, &PollTimer::catchUp,
            Qt::QueuedConnection);
}

void PollTimer::setInterval(int milliseconds)
{
    m_clock.setDuration(milliseconds);
    emit notifyInterval();
}

void PollTimer::setRunning(bool running)
{
    if (running == isRunning())
        return;
    m_ticks = 0;
    if (running)
        m_clock.start();
    else
        m_clock.stop();
    emit notifyRunning();
}

void PollTimer::catchUp()
{
    const int due = m_clock.currentLoop() - std::exchange(m_ticks, m_clock.currentLoop());
    for (int tick = 0; tick < std::min(due, mostTicksAtOnce) && isRunning(); ++tick)
        emit triggered();
}
