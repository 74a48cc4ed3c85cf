#pragma once

#include "support/devices/responder.h"

#include <QJsonObject>
#include <QTcpServer>
#include <QUdpSocket>

namespace simulated {

/// A TellStick gateway on the home network, with the switch "Lamp" (id 1) and the bell "Door bell"
/// (id 2). It records a REST request as "GET /path", followed by its body if it has one, and a
/// 433 MHz command as it stands. Its habits apply to REST answers; `searchDelayMs` to discovery.
class Gateway : public Responder
{
public:
    /// Its address is 10.77.0.`host`, and its MAC address ends in those two digits.
    explicit Gateway(int host = 10);

    QString mac() const;

    QByteArray product = "TellStickNet";
    int searchDelayMs = 0;
    /// Where the user approves a program; a visit does what approve() does.
    QString approvalUrl;
    /// It accepts this token and those that it has issued: "secret-access-1" and so on.
    const QByteArray accessToken = "secret-access-0";
    const QByteArray requestToken = "secret-request";
    bool lampIsOn = false;

    void approve() { m_approved = true; }

private:
    void answerSearches();
    void serve(QTcpSocket *client);
    QJsonObject answerTo(const QByteArray &request, bool authorised);
    QJsonObject newToken();

    int m_host;
    bool m_approved = false;
    int m_tokensIssued = 0;
    QUdpSocket m_searches;
    QUdpSocket m_rawCommands;
    QTcpServer m_rest;
};

} // namespace simulated
