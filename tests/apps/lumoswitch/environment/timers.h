#pragma once

#include <QTimer>

/// Has a running timer run out now, as often as it keeps running, in place of waiting for it.
inline void tick(QTimer *timer, int times = 1)
{
    while (times-- > 0 && timer->isActive()) {
        if (timer->isSingleShot())
            timer->stop();
        QMetaObject::invokeMethod(timer, "timeout");
    }
}

/// Keeps a running timer from running out by itself, leaving that to tick().
inline QTimer *held(QTimer *timer)
{
    timer->setInterval(std::chrono::hours(1));
    return timer;
}
