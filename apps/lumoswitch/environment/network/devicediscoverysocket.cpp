#include "environment/network/devicediscoverysocket.h"

#include "core/log.h"

#include <QNetworkProxy>

using namespace std::chrono_literals;

DeviceDiscoverySocket::DeviceDiscoverySocket(QObject *parent)
    : QObject(parent)
{
    m_socket.setProxy(QNetworkProxy::NoProxy);
    connect(&m_socket, &QUdpSocket::readyRead, this, &DeviceDiscoverySocket::readReady);
}

QNetworkDatagram DeviceDiscoverySocket::receiveDatagram()
{
    QNetworkDatagram datagram = m_socket.receiveDatagram();
    bool isIPv4 = false;
    const quint32 address = datagram.senderAddress().toIPv4Address(&isIPv4);
    if (isIPv4)
        datagram.setSender(QHostAddress(address), quint16(datagram.senderPort()));
    return datagram;
}

void DeviceDiscoverySocket::readReady()
{
    emit readReply(this);
}

DeviceDiscoverySocketFull::DeviceDiscoverySocketFull(QObject *parent)
    : DeviceDiscoverySocket(parent)
{
    m_lifeTimer.setSingleShot(true);
    m_lifeTimer.setInterval(5s);
    connect(&m_lifeTimer, &QTimer::timeout, this, &QObject::deleteLater);
}

DeviceDiscoverySocketFull::~DeviceDiscoverySocketFull()
{
    emit socketDying(this);
}

bool DeviceDiscoverySocketFull::send(const QByteArray &payload,
                                     const QHostAddress &broadcastAddress, int port)
{
    if (broadcastAddress.isNull()
        || socket().writeDatagram(payload, broadcastAddress, quint16(port)) != payload.size())
        return false;
    m_lifeTimer.start();
    return true;
}

void DeviceDiscoverySocketFull::readReady()
{
    m_lifeTimer.stop();
    DeviceDiscoverySocket::readReady();
}

RecivingDeviceDiscoverySocket::RecivingDeviceDiscoverySocket(int port, QObject *parent)
    : DeviceDiscoverySocket(parent)
    , m_port(port)
{}

RecivingDeviceDiscoverySocket::BindState RecivingDeviceDiscoverySocket::bindSocket()
{
    if (m_bindState != BindState::NotTried)
        return m_bindState;

    if (m_port <= 0) {
        m_bindState = BindState::NoPort;
    } else if (socket().bind(quint16(m_port))) {
        m_bindState = BindState::Bound;
    } else {
        LOG_DEBUG("ERROR: failed to bind to port %i", m_port);
        m_bindState = BindState::Failed;
    }
    return m_bindState;
}
