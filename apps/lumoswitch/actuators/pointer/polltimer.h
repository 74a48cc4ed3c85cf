#pragma once

#include <QPauseAnimation>

/// A repeating timer that makes up for the ticks that a slow frame has cost, so that times counted
/// in ticks stay true. It runs on the same clock as the documents' own timers.
class PollTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY notifyInterval)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY notifyRunning)

public:
    explicit PollTimer(QObject *parent = nullptr);

    int interval() const { return m_clock.duration(); }
    void setInterval(int milliseconds);
    bool isRunning() const { return m_clock.state() == QAbstractAnimation::Running; }
    void setRunning(bool running);

signals:
    void triggered();
    void notifyInterval();
    void notifyRunning();

private:
    void catchUp();

    QPauseAnimation m_clock;
    int m_ticks = 0;
};
