#include "environment/telldus/gatewayrequest.h"

#include <QJsonDocument>
#include <QNetworkReply>

using namespace std::chrono_literals;

namespace {

constexpr auto answerTimeout = 10s;
constexpr qint64 maxAnswerSize = 1 << 20;

} // namespace

GatewayRequest::GatewayRequest(QNetworkReply *reply, QObject *parent)
    : QObject(parent)
    , m_reply(reply)
{
    m_reply->setParent(this);
    m_reply->setReadBufferSize(2 * maxAnswerSize);
    connect(m_reply, &QNetworkReply::finished, this, &GatewayRequest::finish);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        if (m_reply->bytesAvailable() > maxAnswerSize)
            giveUp("The answer is too long");
    });
    connect(&m_timeout, &QTimer::timeout, this, [this] { giveUp("No answer in time"); });
    m_timeout.start(answerTimeout);
}

void GatewayRequest::finish()
{
    GatewayAnswer answer;
    answer.body = m_reply->readAll();
    answer.json = QJsonDocument::fromJson(answer.body).object();

    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.complete = status >= 400 || m_reply->error() == QNetworkReply::NoError;
    if (!answer.complete)
        answer.failure = m_reply->errorString();
    else if (status / 100 != 2)
        answer.failure = QStringLiteral("HTTP status %1").arg(status);
    report(answer);
}

void GatewayRequest::giveUp(const QString &reason)
{
    GatewayAnswer answer;
    answer.failure = reason;
    report(answer);
}

void GatewayRequest::report(const GatewayAnswer &answer)
{
    m_timeout.stop();
    m_reply->disconnect(this);
    deleteLater();
    emit finished(answer);
}
