#include "support/devices/simulatedtransmitter.h"

#include "support/devices/homenetwork.h"

#include <QNetworkDatagram>

namespace simulated {
namespace {

constexpr quint16 port = 21000;

} // namespace

void IrTransPeer::dropClient()
{
    if (m_client)
        m_client->disconnectFromHost();
}

void IrTransPeer::listen(const QHostAddress &address)
{
    if (!m_server.listen(address, port))
        qFatal("The address of a transmitter is taken");
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        dropClient();
        m_client = m_server.nextPendingConnection();
        connect(m_client, &QTcpSocket::readyRead, this, &IrTransPeer::readLines);
        connect(m_client, &QTcpSocket::disconnected, m_client, &QObject::deleteLater);
    });
}

QByteArray IrTransPeer::answerTo(const QByteArray &line) const
{
    if (line != "Alearn\r")
        return "**00018 RESULT OK\n";
    return remoteControlCode.isEmpty() ? QByteArray() : "**00023 LEARN " + remoteControlCode + '\r';
}

void IrTransPeer::readLines()
{
    m_input += m_client->readAll();
    while (const int length = m_input.indexOf('\r') + 1) {
        const QByteArray line = m_input.left(length);
        m_input.remove(0, length);
        record(line);
        respond(m_client, nonsense.value_or(answerTo(line)),
                [client = m_client](const QByteArray &bytes) { client->write(bytes); });
    }
}

Transmitter::Transmitter(int host)
    : m_mac(QByteArray::fromHex("0050C21234") + char(host))
{
    HomeNetwork::attach(host, [this](const QHostAddress &address) {
        HomeNetwork::listenToBroadcasts(m_searches, port);
        m_answers.bind(address);
        listen(address);
    });
    connect(&m_searches, &QUdpSocket::readyRead, this, [this] {
        const QByteArray expected = QByteArray::fromHex("C8" + QByteArray(134, '0') + "04E2E101");
        while (m_searches.hasPendingDatagrams()) {
            const QNetworkDatagram search = m_searches.receiveDatagram();
            if (search.data() != expected)
                continue;
            const QByteArray head = QByteArray::fromHex("E9000000");
            m_answers.writeDatagram(head, search.senderAddress(), port);
            m_answers.writeDatagram(head + m_mac, search.senderAddress(), port);
        }
    });
}

IrTransServer::IrTransServer()
{
    listen(QHostAddress::LocalHost);
}

QByteArray IrTransServer::answerTo(const QByteArray &line) const
{
    return line == "Agetdevices\r" ? deviceList : IrTransPeer::answerTo(line);
}

} // namespace simulated
