#include "support/devices/simulatedgateway.h"

#include "support/devices/homenetwork.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

namespace simulated {
namespace {

QByteArray headerValue(const QByteArray &head, const QString &name)
{
    const QRegularExpression header("\r\n" + name + ": *([^\r]*)");
    return header.match(head).captured(1).toUtf8();
}

} // namespace

Gateway::Gateway(int host)
    : m_host(host)
{
    HomeNetwork::attach(host, [this](const QHostAddress &address) {
        approvalUrl = "http://" + address.toString() + "/api/authorize?token=" + requestToken;
        HomeNetwork::listenToBroadcasts(m_searches, 30303);
        if (!m_rawCommands.bind(address, 42314) || !m_rest.listen(address, 80))
            qFatal("The address of a gateway is taken");
    });
    connect(&m_searches, &QUdpSocket::readyRead, this, &Gateway::answerSearches);
    connect(&m_rawCommands, &QUdpSocket::readyRead, this, [this] {
        while (m_rawCommands.hasPendingDatagrams())
            record(m_rawCommands.receiveDatagram().data());
    });
    connect(&m_rest, &QTcpServer::newConnection, this, [this] {
        QTcpSocket *client = m_rest.nextPendingConnection();
        connect(client, &QTcpSocket::readyRead, this, [this, client] { serve(client); });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    });
}

QString Gateway::mac() const
{
    return QString("AC:CA:54:00:00:%1").arg(m_host);
}

void Gateway::answerSearches()
{
    while (m_searches.hasPendingDatagrams()) {
        const QNetworkDatagram search = m_searches.receiveDatagram();
        if (search.data() != "D")
            continue;
        QTimer::singleShot(searchDelayMs, this, [this, search] {
            m_rawCommands.writeDatagram(product + ':' + mac().remove(':').toUtf8() + ":CODE:17",
                                        search.senderAddress(), quint16(search.senderPort()));
        });
    }
}

void Gateway::serve(QTcpSocket *client)
{
    const QByteArray data = client->peek(client->bytesAvailable());
    const int headSize = data.indexOf("\r\n\r\n");
    const QByteArray body = data.mid(headSize + 4);
    if (headSize < 0 || body.size() < headerValue(data, "Content-Length").toInt())
        return;
    client->readAll();

    const QByteArray request = data.left(data.indexOf(" HTTP/"));
    record((request + ' ' + body).trimmed());

    const QByteArray bearer = headerValue(data, "Authorization");
    QJsonObject answer;
    if (!mute && !nonsense)
        answer = answerTo(request, bearer.startsWith("Bearer secret-access-"));
    // Like some firmware, it repeats what it has refused.
    if (answer.contains("error"))
        answer["got"] = QString(bearer);

    const QByteArray text = nonsense.value_or(QJsonDocument(answer).toJson(QJsonDocument::Compact));
    respond(client,
            "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(text.size()) + "\r\n\r\n"
                + text,
            [client](const QByteArray &bytes) { client->write(bytes); });
}

QJsonObject Gateway::answerTo(const QByteArray &request, bool authorised)
{
    if (request == "PUT /api/token")
        return {{"authUrl", approvalUrl}, {"token", QString(requestToken)}};
    if (request == "GET /api/authorize?token=" + requestToken) {
        approve();
        return {{"status", "approved"}};
    }
    if (request == "GET /api/token?token=" + requestToken)
        return m_approved ? newToken() : QJsonObject{{"error", "Not approved"}};

    if (!authorised)
        return {{"error", "Not authorised"}};
    if (request == "GET /api/refreshToken")
        return newToken();
    if (request == "GET /api/devices/list?supportedMethods=7") {
        const QJsonObject lamp{
            {"name", "Lamp"}, {"id", 1}, {"methods", 3}, {"state", lampIsOn ? 1 : 2}};
        const QJsonObject bell{{"name", "Door bell"}, {"id", 2}, {"methods", 4}, {"state", 0}};
        return {{"device", QJsonArray{lamp, bell}}};
    }
    if (request == "GET /api/device/turnOn?id=1")
        lampIsOn = true;
    else if (request == "GET /api/device/turnOff?id=1")
        lampIsOn = false;
    return {{"status", "success"}};
}

QJsonObject Gateway::newToken()
{
    return {{"token", QString("secret-access-%1").arg(++m_tokensIssued)}};
}

} // namespace simulated
