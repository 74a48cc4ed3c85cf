#pragma once

#include "environment/zwave/zcbcommand.h"

#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <optional>

class SerialPort;

/// Carries out one command on a thread of its own, and emits exactly one of its signals.
class ZCBWorker : public QThread
{
    Q_OBJECT

public:
    /// `wakeFirst`: the box may have fallen asleep since the previous command.
    ZCBWorker(SerialPort &port, ZCBCommand command, bool wakeFirst, QObject *parent);

    const ZCBCommand &command() const { return m_command; }
    /// Keeps the worker from going on. A read that has begun must be cancelled at the port.
    void cancel();

signals:
    void workerError(int errorCode);
    void writeDone();
    void connectionTestResult(bool succesfull, QString id);
    void addDeviceResult(QString result);
    void commandSend(QString result);

protected:
    void run() override;

private:
    bool connectTo(const QString &portName);
    void performWakeup();
    void discardInput();
    std::optional<QString> commandLine() const;
    std::optional<QString> getTargetGroup() const;
    bool write(const QString &line);
    void report(const QString &answer);
    void fail(ZCBStatusCode status) { emit workerError(int(status)); }

    SerialPort &m_port;
    const ZCBCommand m_command;
    const bool m_wakeFirst;
    std::atomic<bool> m_cancelled{false};
    QSemaphore m_endOfPause;
};
