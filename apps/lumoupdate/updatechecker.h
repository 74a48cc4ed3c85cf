#pragma once

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QTimer>
#include <QUrl>

/// Asks the update service whether there is a version other than the installed one. Every check
/// that starts ends in exactly one of the three signals.
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    /// Gives the seconds since 1970.
    using Clock = std::function<qint64()>;

    /// A service that is not an HTTPS address fails every check, without a request. An offer of
    /// `installedVersion` is no update.
    UpdateChecker(QUrl service, QString installedVersion,
                  Clock clock = QDateTime::currentSecsSinceEpoch);

    /// The description of the update that the last check found; empty when it found none.
    QVariantMap appUpdate() const { return m_appUpdate; }

public slots:
    /// False when refused for coming too soon after the last request.
    bool update();

signals:
    void appUpdateAvailable(const QVariantMap &appUpdate);
    void checkFinished();
    void checkFailed();

private slots:
    void finished();

private:
    const QUrl m_service;
    const QString m_installedVersion;
    const Clock m_clock;
    QNetworkAccessManager m_network;
    QNetworkReply *m_reply = nullptr;
    qint64 m_lastRequestTime = 0;
    QTimer m_timeout;
    QVariantMap m_appUpdate;
};
