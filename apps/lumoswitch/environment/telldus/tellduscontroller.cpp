#include "environment/telldus/tellduscontroller.h"

#include "core/log.h"
#include "environment/telldus/livedeviceactuatortarget.h"
#include "environment/telldus/offline433deviceactuatortarget.h"
#include "environment/telldus/tokenprotection.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>

#include <algorithm>
#include <utility>

using namespace TelldusProtocol;

namespace {

constexpr char couldNotFindGateway[] = "Error: Could not find gateway %ls";
constexpr char noGatewayFound[] = "Error: no gateway found with mac %ls";

} // namespace

TelldusController::TelldusController(QObject *parent)
    : NetworkDeviceController(parent, NoListeningPort)
{
    LOG_DEBUG("");
    m_rawCommandSocket.setProxy(QNetworkProxy::NoProxy);
}

TelldusController::~TelldusController()
{
    qDeleteAll(m_gateways); // Their open requests must not outlive the network access manager.
}

void TelldusController::findDevices()
{
    qDeleteAll(std::exchange(m_gateways, {}));
    emit notifyGateways();
    emit gatewaysCleared();
    LOG_DEBUG("%s", search(discoveryPort, "D"));
}

TelldusGateway *TelldusController::getGateway(const QString &targetMac) const
{
    TelldusGateway *gateway = findGateway(targetMac);
    if (!gateway)
        LOG_DEBUG(couldNotFindGateway, qUtf16Printable(targetMac));
    return gateway;
}

void TelldusController::loadGateway(const QString &targetMac, const QVariant &state)
{
    if (TelldusGateway *gateway = findGateway(targetMac))
        gateway->requestRefresh(state.toMap().value("token").toString());
    else
        LOG_DEBUG(noGatewayFound, qUtf16Printable(targetMac));
}

void TelldusController::refreshToken(TelldusGateway *targetDevice, const QString &token)
{
    if (targetDevice)
        targetDevice->requestRefresh(token);
}

void TelldusController::startAuthentication(const QString &targetMac)
{
    if (TelldusGateway *gateway = findGateway(targetMac))
        gateway->requestAuthorisation();
    else
        LOG_DEBUG(noGatewayFound, qUtf16Printable(targetMac));
}

void TelldusController::finishAuthentication(const QString &targetMac)
{
    if (TelldusGateway *gateway = findGateway(targetMac))
        gateway->requestApprovedToken();
    else
        LOG_DEBUG(noGatewayFound, qUtf16Printable(targetMac));
}

void TelldusController::destroyReplies(const QString &targetMac)
{
    if (TelldusGateway *gateway = findGateway(targetMac))
        emit gateway->destroyReplies();
    else
        LOG_DEBUG(couldNotFindGateway, qUtf16Printable(targetMac));
}

QString TelldusController::protectToken(const QString &token) const
{
    return TokenProtection::protect(token);
}

QString TelldusController::unprotectToken(const QString &stored) const
{
    return TokenProtection::unprotect(stored);
}

void TelldusController::discoverLiveDevices(const QString &targetMac)
{
    if (TelldusGateway *gateway = findGateway(targetMac))
        gateway->requestDevices();
    else
        LOG_DEBUG(couldNotFindGateway, qUtf16Printable(targetMac));
}

QVariant TelldusController::getLiveDevices(const QString &targetMac) const
{
    if (const TelldusGateway *gateway = findGateway(targetMac))
        return QVariant::fromValue(gateway->devices());
    LOG_DEBUG(couldNotFindGateway, qUtf16Printable(targetMac));
    return {};
}

void TelldusController::sendLiveMessage(const LiveDeviceActuatorTarget *target)
{
    const TelldusGateway *gateway = findGateway(target->gateway());
    if (!gateway) {
        LOG_DEBUG(couldNotFindGateway, qUtf16Printable(target->gateway()));
        return;
    }
    if (const TelldusLiveDevice *device = gateway->findDevice(target->id(), target->deviceName()))
        sendLiveMessage(target, !device->isSwitch() ? Bell : device->isOn() ? TurnOff : TurnOn);
}

void TelldusController::sendLiveMessage(const LiveDeviceActuatorTarget *target, int command)
{
    LOG_DEBUG("Sending live message to addres: %ls", qUtf16Printable(target->gateway()));
    TelldusGateway *gateway = findGateway(target->gateway());
    if (!gateway) {
        LOG_DEBUG(couldNotFindGateway, qUtf16Printable(target->gateway()));
        return;
    }
    const TelldusLiveDevice *device = gateway->findDevice(target->id(), target->deviceName());
    if (device && !gateway->requestCommand(*device, command))
        LOG_DEBUG("Error: unkown command %i", command);
}

void TelldusController::sendO433Message(Offline433DeviceActuatorTarget *target)
{
    const bool isBell = target->receiver().model == "bell";
    sendO433Message(target, isBell ? Bell : target->isOn() ? TurnOff : TurnOn);
}

void TelldusController::sendO433Message(Offline433DeviceActuatorTarget *target, int command)
{
    const auto gateway = std::find_if(m_gateways.crbegin(), m_gateways.crend(), [&](auto *listed) {
        return listed->mac() == target->gateway();
    });
    if (gateway == m_gateways.crend()) {
        LOG_DEBUG("Error: no gateway with mac %ls was found. Aborting",
                  qUtf16Printable(target->gateway()));
        return;
    }
    const QHostAddress address((*gateway)->ip());
    if (address.isNull()) {
        LOG_DEBUG("Error: failed to create addres");
        return;
    }

    const QByteArray message = rawCommand(target->receiver(), command);
    if (m_rawCommandSocket.writeDatagram(message, address, rawCommandPort) != message.size()) {
        LOG_DEBUG("Error: Failed to send command");
        return;
    }
    LOG_DEBUG("Send command signal succesfully");
    if (command == TurnOn || command == TurnOff)
        target->setOn(command == TurnOn);
}

// The socket stays open until the next search, for the gateways that are slower to answer.
void TelldusController::readReply(DeviceDiscoverySocket *socket)
{
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        if (const auto identity = parseAnnouncement(datagram.data()))
            addGateway(*identity, datagram.senderAddress().toString());
    }
}

void TelldusController::addGateway(const Announcement &identity, const QString &ip)
{
    auto *gateway = new TelldusGateway(identity, ip, network(), this);
    m_gateways.append(gateway);
    connect(gateway, &TelldusGateway::needsAuthentication, this,
            &TelldusController::needsAuthentication);
    connect(gateway, &TelldusGateway::manualAuthenticate, this,
            &TelldusController::manualAuthenticate);
    connect(gateway, &TelldusGateway::authenticationFailed, this,
            &TelldusController::authenticationFailed);
    connect(gateway, &TelldusGateway::authenticationDone, this,
            &TelldusController::authenticationDone);
    connect(gateway, &TelldusGateway::foundDevices, this, &TelldusController::foundDevices);
    emit gatewayAdded(identity.device, identity.mac, ip);
    emit notifyGateways();
}

TelldusGateway *TelldusController::findGateway(const QString &mac) const
{
    for (TelldusGateway *gateway : m_gateways) {
        if (gateway->mac() == mac)
            return gateway;
    }
    return nullptr;
}

// Made on demand, because it is slow to start and most users have no gateway.
QNetworkAccessManager &TelldusController::network()
{
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
        // Tokens travel in the clear and must not leave the local network.
        m_network->setProxy(QNetworkProxy::NoProxy);
    }
    return *m_network;
}
