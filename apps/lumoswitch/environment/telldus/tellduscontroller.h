#pragma once

#include "environment/network/networkdevicecontroller.h"
#include "environment/telldus/telldusgateway.h"

#include <QUdpSocket>
#include <QVariant>

#include <memory>

class LiveDeviceActuatorTarget;
class Offline433DeviceActuatorTarget;

/// Finds the TellStick gateways of the local network and sends the targets' commands to them.
/// Gateways are named by their MAC address throughout.
class TelldusController : public NetworkDeviceController
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> gateways READ gateways NOTIFY notifyGateways)

public:
    explicit TelldusController(QObject *parent = nullptr);
    ~TelldusController() override;

    QList<QObject *> gateways() const { return {m_gateways.begin(), m_gateways.end()}; }

    /// Forgets all gateways and searches again.
    Q_INVOKABLE void findDevices();
    Q_INVOKABLE TelldusGateway *getGateway(const QString &targetMac) const;

    /// Refreshes the "token" of the gateway's stored record.
    Q_INVOKABLE void loadGateway(const QString &targetMac, const QVariant &state);
    Q_INVOKABLE void refreshToken(TelldusGateway *targetDevice, const QString &token);
    Q_INVOKABLE void startAuthentication(const QString &targetMac);
    Q_INVOKABLE void finishAuthentication(const QString &targetMac);
    Q_INVOKABLE void destroyReplies(const QString &targetMac);
    /// A token to and from the form in which it is stored.
    Q_INVOKABLE QString protectToken(const QString &token) const;
    Q_INVOKABLE QString unprotectToken(const QString &stored) const;

    Q_INVOKABLE void discoverLiveDevices(const QString &targetMac);
    Q_INVOKABLE QVariant getLiveDevices(const QString &targetMac) const;

    /// The forms without a command toggle a switch and ring a bell.
    void sendLiveMessage(const LiveDeviceActuatorTarget *target);
    void sendLiveMessage(const LiveDeviceActuatorTarget *target, int command);
    void sendO433Message(Offline433DeviceActuatorTarget *target);
    void sendO433Message(Offline433DeviceActuatorTarget *target, int command);

    void readReply(DeviceDiscoverySocket *socket) override;

signals:
    void notifyGateways();
    void gatewayAdded(QString name, QString mac, QString ip);
    void gatewaysCleared();

    void needsAuthentication(QString mac);
    void manualAuthenticate(QString mac, QString aUrl);
    void authenticationFailed(QString mac, QString error);
    void authenticationDone(QString mac, QString aToken);
    void foundDevices(QString mac);

private:
    void addGateway(const TelldusProtocol::Announcement &identity, const QString &ip);
    TelldusGateway *findGateway(const QString &mac) const;
    QNetworkAccessManager &network();

    QList<TelldusGateway *> m_gateways;
    QUdpSocket m_rawCommandSocket{this};
    std::unique_ptr<QNetworkAccessManager> m_network;
};
