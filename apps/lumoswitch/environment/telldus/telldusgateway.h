#pragma once

#include "environment/telldus/gatewayrequest.h"
#include "environment/telldus/tellduslivedevice.h"

#include <QNetworkRequest>
#include <QObject>
#include <QTimer>

class QNetworkAccessManager;

/// One gateway on the network and the conversation with its REST interface.
class TelldusGateway : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString device READ device NOTIFY notifyDevice)
    Q_PROPERTY(QString mac READ mac NOTIFY notifyMac)
    Q_PROPERTY(QString ip READ ip NOTIFY notifyIp)
    Q_PROPERTY(
        QString authenticationToken MEMBER m_authenticationToken NOTIFY notifyAuthenticationToken)
    Q_PROPERTY(QList<QObject *> devices READ devices NOTIFY notifyDevices)

public:
    TelldusGateway(TelldusProtocol::Announcement identity, QString ip,
                   QNetworkAccessManager &network, QObject *parent);

    QString device() const { return m_identity.device; }
    QString mac() const { return m_identity.mac; }
    QString ip() const { return m_ip; }
    QList<QObject *> devices() const { return {m_devices.begin(), m_devices.end()}; }
    TelldusLiveDevice *findDevice(int id, const QString &name) const;

    /// Asks for a new access token in exchange for an earlier one.
    void requestRefresh(const QString &token);
    /// Asks for the address at which the user can approve this program.
    void requestAuthorisation();
    /// Asks for the access token that the user's approval has granted.
    void requestApprovedToken();
    void requestDevices();
    /// Returns false for a command that gateways do not know.
    bool requestCommand(const TelldusLiveDevice &device, int command);

signals:
    void notifyDevice();
    void notifyMac();
    void notifyIp();
    void notifyAuthenticationToken();
    void notifyDevices();

    void needsAuthentication(QString mac);
    void manualAuthenticate(QString mac, QString aUrl);
    void authenticationFailed(QString mac, QString error);
    void authenticationDone(QString mac, QString aToken);
    void foundDevices(QString mac);
    /// The replies read so far are no longer needed. Each frees itself, so this only informs.
    void destroyReplies();

private slots:
    void refreshToken(const GatewayAnswer &answer);
    void manualFirstStage(const GatewayAnswer &answer);
    void manualSecondStage(const GatewayAnswer &answer);
    void getDevices(const GatewayAnswer &answer);

private:
    using Reader = void (TelldusGateway::*)(const GatewayAnswer &);

    QNetworkRequest request(const QString &path) const;
    QNetworkRequest authorisedRequest(const QString &path, const QString &token) const;
    void readReply(QNetworkReply *reply, Reader reader);
    void retry();
    bool takeToken(const GatewayAnswer &answer);
    void reportFailedAuthentication(const GatewayAnswer &answer);
    QString loggable(const QString &text) const;
    QString loggable(const GatewayAnswer &answer) const;

    TelldusProtocol::Announcement m_identity;
    QString m_ip;
    QNetworkAccessManager &m_network;
    QString m_authenticationToken;
    QString m_offeredToken; ///< the one that the last refresh sent
    QString m_requestToken; ///< of an authorisation that waits for the user's approval
    QList<TelldusLiveDevice *> m_devices;
    /// Runs while a refresh or a listing that got no answer waits to be tried again.
    QTimer m_retryTimer{this};
};
