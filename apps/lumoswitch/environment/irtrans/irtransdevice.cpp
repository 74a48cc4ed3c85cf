#include "environment/irtrans/irtransdevice.h"

#include "core/log.h"

IrTransDevice::IrTransDevice(IrTransProtocol::Transmitter identity,
                             IrTransConnection *localConnection, QObject *parent)
    : QObject(parent)
    , m_identity(std::move(identity))
    , m_connection(localConnection)
{
    if (QHostAddress(addres()).isNull())
        LOG_DEBUG("Error: could not set addres");
    if (!m_connection) {
        m_connection = new IrTransConnection({}, this);
        connect(&m_connection->socket(), &QTcpSocket::readyRead, this,
                &IrTransDevice::reciveMessage);
    }
}

void IrTransDevice::send(const QString &line)
{
    m_connection->send(line, QHostAddress(addres()));
}

void IrTransDevice::startLearning()
{
    m_connection->setHeld(true);
    send(IrTransProtocol::learnLine);
}

void IrTransDevice::stopLearning()
{
    // Delivered later, it would leave the transmitter learning when it ought to send.
    m_connection->withdraw(IrTransProtocol::learnLine);
    m_connection->setHeld(false);
}

void IrTransDevice::reciveMessage()
{
    emit messageRecived(QString::fromUtf8(m_connection->socket().readAll()));
}
