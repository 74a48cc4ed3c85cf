#pragma once

#include "environment/network/devicediscoverysocket.h"

#include <QList>
#include <QObject>

class NetworkDeviceController;

/// Broadcasts a driver's search on every network of the computer and hands it the answers.
class NetworkDeviceDiscoverer : public QObject
{
    Q_OBJECT

public:
    NetworkDeviceDiscoverer(NetworkDeviceController *controller, int listeningPort);
    ~NetworkDeviceDiscoverer() override;

    /// Ends the previous search. Returns whether the payload went out on at least one network.
    bool discoverDevices(int port, const QByteArray &payload);

private slots:
    void socketDied(DeviceDiscoverySocketFull *socket);

private:
    void clearSenders();

    NetworkDeviceController *m_controller;
    RecivingDeviceDiscoverySocket m_listener;
    QList<DeviceDiscoverySocketFull *> m_senders;
};
