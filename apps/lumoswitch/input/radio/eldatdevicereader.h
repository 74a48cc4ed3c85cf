#pragma once

#include "input/radio/eldatdevice.h"

#include <QQueue>
#include <QThread>

#include <condition_variable>
#include <mutex>

/// Queues the lines that the transceiver sends, from a thread of its own.
class EldatDeviceReader : public QThread
{
    Q_OBJECT

public:
    explicit EldatDeviceReader(SerialPort &port);
    ~EldatDeviceReader() override;

    /// Once suspended, the reader leaves the port alone.
    void suspend(bool suspended);
    /// Returns when the thread has ended, for good. What it had queued is dropped.
    void stop();

    bool take(EldatDevice::Message &message);

signals:
    /// The port has failed, and the thread has ended for good.
    void error();

protected:
    void run() override;

private:
    bool awaitTurn();
    void readSomething();
    void cancelRead();

    SerialPort &m_port;
    QString m_line; ///< a line that has begun, which outlasts a suspension

    std::mutex m_mutex; ///< for the members below
    std::condition_variable m_changed;
    bool m_running = true;
    bool m_suspended = false;
    bool m_reading = false;
    QQueue<EldatDevice::Message> m_queue;
};
