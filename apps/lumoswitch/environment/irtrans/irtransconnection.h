#pragma once

#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>

/// A TCP connection to a transmitter or the local server. It connects when there is a line to
/// write and lets go when idle, since a transmitter serves only a few clients at a time.
class IrTransConnection : public QObject
{
    Q_OBJECT

public:
    /// `fallback` is tried when the address given to send() is unusable or cannot be reached.
    explicit IrTransConnection(const QHostAddress &fallback, QObject *parent);
    ~IrTransConnection() override;

    QTcpSocket &socket() { return m_socket; }

    /// Writes the line, after connecting to `address` when not connected. A line that cannot be
    /// delivered waits for the next one.
    void send(const QString &line, const QHostAddress &address);
    /// Takes back a line that is still waiting.
    void withdraw(const QString &line) { m_queue.removeAll(line); }
    /// Keeps the connection open while an answer may take its time.
    void setHeld(bool held);

private slots:
    void writeQueue();
    void connectionFailed();
    void connectionTimeout();

private:
    QTcpSocket m_socket{this};
    QTimer m_idleTimer{this};
    QStringList m_queue;
    QHostAddress m_address;
    QHostAddress m_fallback;
    bool m_connecting = false;
    bool m_useFallback = false;
    bool m_held = false;
};
