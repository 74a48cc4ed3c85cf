#include "updatechecker.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkReply>

#include <optional>

namespace {

Q_LOGGING_CATEGORY(checkerLog, "lumoupdate.updatechecker")

constexpr qint64 secondsBetweenRequests = 10;
constexpr std::chrono::seconds answerTimeout(5);
const char formatVersion[] = "2";

/// The members of a successful answer.
std::optional<QJsonObject> answerOf(QNetworkReply &reply)
{
    const QString success = reply.rawHeader("success");
    if (!QVariant(success).toBool())
        return std::nullopt;
    if (success != "true")
        return QJsonObject();
    if (reply.rawHeader("formatversion") != formatVersion || !reply.isOpen())
        return std::nullopt;

    const QJsonDocument body = QJsonDocument::fromJson(reply.readAll());
    if (body.isNull())
        return std::nullopt;
    return body.object();
}

} // namespace

UpdateChecker::UpdateChecker(QUrl service, QString installedVersion, Clock clock)
    : m_service(std::move(service))
    , m_installedVersion(std::move(installedVersion))
    , m_clock(std::move(clock))
{
    m_timeout.setSingleShot(true);
    m_timeout.callOnTimeout([this] {
        qCDebug(checkerLog, "Timeout");
        m_reply->abort();
    });
}

bool UpdateChecker::update()
{
    if (m_reply)
        return true;

    const qint64 now = m_clock();
    if (now <= m_lastRequestTime + secondsBetweenRequests) {
        qCWarning(checkerLog,
                  "Update request rejected since it was made too soon after last update");
        return false;
    }
    qCInfo(checkerLog, "Update requested");
    m_appUpdate.clear();
    m_lastRequestTime = now;

    if (m_service.scheme() != "https") {
        qCWarning(checkerLog, "No HTTPS address is set for the update service");
        QMetaObject::invokeMethod(this, &UpdateChecker::checkFailed, Qt::QueuedConnection);
        return true;
    }

    QNetworkRequest request(m_service);
    request.setRawHeader("Action", "update");
    request.setRawHeader("Appname", "Lumo-Switch");
    request.setRawHeader("Formatversion", formatVersion);
    request.setRawHeader("Clienttime", QByteArray::number(now));
    // So that the service, too, can tell that there is nothing new for us.
    request.setRawHeader("Appversion", m_installedVersion.toUtf8());
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateChecker::finished);
    m_timeout.start(answerTimeout);
    return true;
}

void UpdateChecker::finished()
{
    qCInfo(checkerLog, "Finished");
    m_timeout.stop();
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        qCWarning(checkerLog) << "Error:" << reply->errorString();

    const std::optional<QJsonObject> answer = answerOf(*reply);
    if (!answer) {
        emit checkFailed();
        return;
    }

    const QJsonValue offer = answer->value("appUpdate");
    const QString version = offer["version"].toString();
    if (offer.isUndefined() || offer.isNull()) {
        emit checkFinished();
    } else if (version.isEmpty()
               || QUrl(offer["fullInstallerUrl"].toString()).scheme() != "https") {
        qCWarning(checkerLog, "The update has no version or no HTTPS address");
        emit checkFailed();
    } else if (version == m_installedVersion) {
        // Installing it again would only close the user's program once more.
        qCDebug(checkerLog) << "The offered version" << m_installedVersion << "is installed";
        emit checkFinished();
    } else {
        m_appUpdate = offer.toObject().toVariantMap();
        emit appUpdateAvailable(appUpdate());
    }
}
