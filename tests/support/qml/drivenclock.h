#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

/// Takes over the time of every QML Timer and animation. Date.now() and QTimer are not affected.
class DrivenClock : public QAnimationDriver
{
    Q_OBJECT

public:
    using QAnimationDriver::QAnimationDriver;

    /// Stops time; it then passes only in pass().
    Q_INVOKABLE void freeze();
    /// Lets that many milliseconds pass, firing what falls due, in order.
    Q_INVOKABLE void pass(int milliseconds);
    /// Returns to real time.
    Q_INVOKABLE void thaw();

    qint64 elapsed() const override { return m_elapsed; }

private:
    QVariantAnimation m_endless;
    qint64 m_elapsed = 0;
};
