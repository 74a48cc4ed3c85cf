#pragma once

#include <QLocalServer>
#include <QLockFile>

/// Lets one updater run for each user, and carries a later start's request to it.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    SingleInstance();

    /// Whether another process came first.
    bool isRunning() const { return m_lock.error() == QLockFile::LockFailedError; }

    /// Waits at most `timeout` for the first instance to take the message.
    bool sendMessage(const QString &message, std::chrono::milliseconds timeout) const;

signals:
    void messageReceived(const QString &message);

private:
    void acceptConnection();

    QLockFile m_lock;
    QLocalServer m_server;
};
