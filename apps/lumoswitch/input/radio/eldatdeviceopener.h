#pragma once

#include "core/log.h"
#include "input/radio/eldatdevice.h"

#include <QThread>

#include <atomic>
#include <mutex>
#include <optional>

/// Opens a transceiver's port and identifies it, on a thread of its own: one that does not answer
/// takes ten tries of the reply time-out, and meanwhile every other switch must go on working.
class EldatDeviceOpener : public QThread
{
    Q_OBJECT

public:
    struct Outcome
    {
        std::unique_ptr<SerialPort> port; ///< open, when the transceiver has identified itself
        EldatDevice::Message identity;
        std::optional<EldatDevice::Message> positions; ///< the reply to GETP?, if it came
        QString failure;                               ///< what the port threw
    };

    /// What the thread logs goes to `heldLog`, if there is one.
    EldatDeviceOpener(const QString &portName, std::chrono::milliseconds replyTimeout,
                      std::shared_ptr<LogHold> heldLog = nullptr);
    /// Stops it.
    ~EldatDeviceOpener() override;

    /// Returns at once, whatever the transceiver does: a read that waits is interrupted. Nothing
    /// comes of the opening then.
    void stop();
    /// Waits for the thread, which has finished or been stopped.
    Outcome takeOutcome();

signals:
    /// The outcome can be taken. It is not emitted after a stop.
    void done();

protected:
    void run() override;

private:
    void identify();

    const QString m_portName;
    const std::chrono::milliseconds m_replyTimeout;
    const std::shared_ptr<LogHold> m_heldLog;
    std::unique_ptr<SerialPort> m_port;
    SerialPort &m_portToInterrupt; ///< lives as long as the thread, wherever it has been moved
    std::atomic_bool m_stopped{false};
    Outcome m_outcome;
    /// Held by the thread while it runs: it hands the port and the outcome over in a way that the
    /// thread sanitizer sees, which the wait for a thread is not.
    std::mutex m_handOver;
};
