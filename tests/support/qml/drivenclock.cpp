#include "support/qml/drivenclock.h"

#include <QCoreApplication>

namespace {

/// Starting and firing a Timer each take a chain of posted events.
void deliverPostedEvents()
{
    for (int link = 0; link < 4; ++link)
        QCoreApplication::sendPostedEvents();
}

} // namespace

void DrivenClock::freeze()
{
    if (m_endless.state() == QAbstractAnimation::Running)
        return;
    // With nothing but Timers running Qt would bypass the driver and sleep until the next is due.
    m_endless.setLoopCount(-1);
    m_endless.start();
    deliverPostedEvents();
    m_elapsed = 0;
    install();
}

void DrivenClock::pass(int milliseconds)
{
    freeze();
    deliverPostedEvents();
    for (int i = 0; i < milliseconds; ++i) {
        ++m_elapsed;
        advance();
        deliverPostedEvents();
    }
}

void DrivenClock::thaw()
{
    if (m_endless.state() != QAbstractAnimation::Running)
        return;
    uninstall();
    m_endless.stop();
}
