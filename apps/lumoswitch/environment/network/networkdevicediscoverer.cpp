#include "environment/network/networkdevicediscoverer.h"

#include "core/log.h"
#include "environment/network/networkdevicecontroller.h"

#include <QNetworkInterface>

#include <memory>
#include <utility>

NetworkDeviceDiscoverer::NetworkDeviceDiscoverer(NetworkDeviceController *controller,
                                                 int listeningPort)
    : QObject(controller)
    , m_controller(controller)
    , m_listener(listeningPort, this)
{
    connect(&m_listener, &DeviceDiscoverySocket::readReply, m_controller,
            &NetworkDeviceController::readReply);
}

NetworkDeviceDiscoverer::~NetworkDeviceDiscoverer()
{
    clearSenders();
}

bool NetworkDeviceDiscoverer::discoverDevices(int port, const QByteArray &payload)
{
    clearSenders();
    const QList<QNetworkInterface> networks = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &network : networks) {
        const QList<QNetworkAddressEntry> entries = network.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            auto sender = std::make_unique<DeviceDiscoverySocketFull>(this);
            if (m_listener.bindSocket() == RecivingDeviceDiscoverySocket::BindState::NoPort) {
                connect(sender.get(), &DeviceDiscoverySocket::readReply, m_controller,
                        &NetworkDeviceController::readReply);
            }
            if (!sender->send(payload, entry.broadcast(), port)) {
                const QHostAddress address(entry.broadcast().toIPv4Address());
                LOG_DEBUG("ERROR: failed to establish connection to %ls:%i",
                          qUtf16Printable(address.toString()), port);
                continue;
            }
            connect(sender.get(), &DeviceDiscoverySocketFull::socketDying, this,
                    &NetworkDeviceDiscoverer::socketDied);
            m_senders.append(sender.release());
        }
    }
    return !m_senders.isEmpty();
}

void NetworkDeviceDiscoverer::socketDied(DeviceDiscoverySocketFull *socket)
{
    m_senders.removeOne(socket);
}

void NetworkDeviceDiscoverer::clearSenders()
{
    for (DeviceDiscoverySocketFull *sender : std::exchange(m_senders, {})) {
        sender->disconnect(m_controller);
        sender->disconnect(this);
        sender->deleteLater();
    }
}
