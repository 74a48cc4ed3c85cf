#pragma once

#include "environment/network/networkdevicediscoverer.h"

#include <QObject>

/// Base of the drivers whose devices announce themselves when they receive a broadcast.
class NetworkDeviceController : public QObject
{
    Q_OBJECT

public:
    /// As a listening port: the devices answer to the port that the search came from.
    static constexpr int NoListeningPort = -1;

    NetworkDeviceController(QObject *parent, int listeningPort)
        : QObject(parent)
        , m_discoverer(this, listeningPort)
    {}

public slots:
    /// Reads the answers that are pending on the socket.
    virtual void readReply(DeviceDiscoverySocket *socket) = 0;

protected:
    /// Broadcasts the search and returns the line for the driver's log.
    const char *search(int port, const QByteArray &payload)
    {
        return m_discoverer.discoverDevices(port, payload)
                   ? "Discovery send"
                   : "ERROR: failed to sand any discoveries";
    }

private:
    NetworkDeviceDiscoverer m_discoverer;
};
