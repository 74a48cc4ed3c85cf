#include "environment/irtrans/irtransconnection.h"

#include "core/log.h"
#include "environment/irtrans/irtransprotocol.h"

#include <QNetworkProxy>

#include <utility>

using namespace std::chrono_literals;

IrTransConnection::IrTransConnection(const QHostAddress &fallback, QObject *parent)
    : QObject(parent)
    , m_fallback(fallback)
{
    m_socket.setProxy(QNetworkProxy::NoProxy);
    connect(&m_socket, &QTcpSocket::connected, this, &IrTransConnection::writeQueue);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &IrTransConnection::connectionFailed);
    // A socket cannot connect anew from within the signal that reports its end.
    connect(&m_socket, &QTcpSocket::disconnected, this, &IrTransConnection::writeQueue,
            Qt::QueuedConnection);

    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(5s);
    connect(&m_idleTimer, &QTimer::timeout, this, &IrTransConnection::connectionTimeout);
}

IrTransConnection::~IrTransConnection()
{
    m_socket.disconnect();
}

void IrTransConnection::send(const QString &line, const QHostAddress &address)
{
    m_queue.append(line);
    m_address = address;
    writeQueue();
}

void IrTransConnection::setHeld(bool held)
{
    m_held = held;
    if (!held)
        m_idleTimer.start();
}

void IrTransConnection::writeQueue()
{
    if (m_socket.state() == QAbstractSocket::ConnectedState) {
        m_connecting = false;
        if (m_queue.isEmpty())
            return;
        m_socket.write(std::exchange(m_queue, {}).join(QString()).toUtf8());
        m_socket.flush();
        m_idleTimer.start();
    } else if (m_socket.state() == QAbstractSocket::UnconnectedState && !m_queue.isEmpty()) {
        m_connecting = true;
        m_idleTimer.start();
        m_socket.connectToHost(m_useFallback || m_address.isNull() ? m_fallback : m_address,
                               IrTransProtocol::port);
    }
}

void IrTransConnection::connectionFailed()
{
    if (!std::exchange(m_connecting, false))
        return;
    LOG_ERROR("Cannot reach the transmitter at %ls", qUtf16Printable(m_address.toString()));
    if (m_fallback.isNull())
        return;
    m_useFallback = !m_useFallback;
    if (m_useFallback)
        QMetaObject::invokeMethod(this, &IrTransConnection::writeQueue, Qt::QueuedConnection);
}

void IrTransConnection::connectionTimeout()
{
    if (m_connecting) {
        m_socket.abort();
        connectionFailed();
    } else if (!m_held) {
        m_socket.disconnectFromHost();
    }
}
