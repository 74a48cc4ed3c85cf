#pragma once

#include <QJsonObject>
#include <QObject>
#include <QTimer>

class QNetworkReply;

/// What came back from a gateway's REST interface.
struct GatewayAnswer
{
    QByteArray body;
    QJsonObject json;      ///< empty unless the body is a JSON object
    QString failure;       ///< of the connection or by HTTP status; empty on success
    bool complete = false; ///< a whole HTTP answer arrived, whatever its status

    /// The gateway's own reason for a refusal, or else the failure.
    QString error() const { return json["error"].toString(failure); }
};

/// Collects one reply. It ends exactly once, however slow, mute or long-winded the gateway is, and
/// then deletes itself; deleting it earlier abandons the request.
class GatewayRequest : public QObject
{
    Q_OBJECT

public:
    GatewayRequest(QNetworkReply *reply, QObject *parent);

signals:
    void finished(const GatewayAnswer &answer);

private:
    void finish();
    void giveUp(const QString &reason);
    void report(const GatewayAnswer &answer);

    QNetworkReply *m_reply;
    QTimer m_timeout{this};
};
