#include "environment/irtrans/irtranscontroller.h"

#include "core/log.h"

#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr int maxDeviceListSize = 1 << 16;
constexpr char addedDevice[] = "Added IrTrans device with mac: %ls";

} // namespace

IrTransController::IrTransController(QObject *parent)
    : NetworkDeviceController(parent, IrTransProtocol::port)
{
    LOG_DEBUG("");
    m_learnTimer.setObjectName("learnTimer");
    m_learnTimer.setInterval(500ms);
    connect(&m_learnTimer, &QTimer::timeout, this, &IrTransController::learnTimerFinished);
    connect(this, &IrTransController::dataRead, this, &IrTransController::lookForLearntCode);

    m_deviceListPause.setSingleShot(true);
    m_deviceListPause.setInterval(1s);
    connect(&m_deviceListPause, &QTimer::timeout, this,
            &IrTransController::readLocalhostDeviceDiscovery);
}

void IrTransController::findDevices()
{
    LOG_DEBUG("Sending irTrans discovery");
    if (inLearningMode())
        exitLearningMode();

    qDeleteAll(std::exchange(m_devices, {}));
    m_deviceListPause.stop();
    m_deviceListText.clear();
    if (m_localConnection) {
        m_localConnection->socket().disconnect();
        m_localConnection->socket().abort();
        m_localConnection->deleteLater();
    }
    m_localConnection = new IrTransConnection(QHostAddress::LocalHost, this);
    emit notifyDevices();
    emit devicesCleared();
    setUseServer(false);

    QTcpSocket &server = m_localConnection->socket();
    connect(&server, &QTcpSocket::connected, this, &IrTransController::sendDiscoverySlot);
    connect(&server, &QTcpSocket::errorOccurred, this, &IrTransController::failConnectLocalHost);
    server.connectToHost(QHostAddress::LocalHost, IrTransProtocol::port);
}

void IrTransController::sendCode(const QString &sender, const QString &code)
{
    // What followed a line break would reach the transmitter as a command of its own.
    if (IrTransProtocol::indexOfLineEnd(code.toUtf8()) >= 0) {
        LOG_ERROR("Refusing a code that contains a line break");
        return;
    }
    const QString line = IrTransProtocol::sendLine(code);
    LOG_DEBUG("Sending ir message %ls", qUtf16Printable(line));
    if (IrTransDevice *device = findDevice(sender))
        device->send(line);
}

void IrTransController::enterLearningMode(const QString &targetDevice)
{
    IrTransDevice *device = findDevice(targetDevice);
    if (!device)
        return;
    if (m_learningDevice)
        m_learningDevice->stopLearning();

    m_learningDevice = device;
    m_codeReader = {};
    m_timerCount = 0;
    m_learnTimer.start();
    emit notifyTimerCount();
    emit notifyInLearningMode();
    device->startLearning();
}

void IrTransController::exitLearningMode()
{
    m_learnTimer.stop();
    m_timerCount = 0;
    if (IrTransDevice *device = std::exchange(m_learningDevice, nullptr))
        device->stopLearning();
    emit notifyInLearningMode();
    emit notifyTimerCount();
}

void IrTransController::readReply(DeviceDiscoverySocket *socket)
{
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        // Our own search is among what arrives here.
        const auto mac = IrTransProtocol::parseSearchAnswer(datagram.data());
        if (mac && addDevice({*mac, datagram.senderAddress().toString()}, nullptr))
            LOG_DEBUG(addedDevice, qUtf16Printable(*mac));
    }
}

void IrTransController::sendDiscoverySlot()
{
    QTcpSocket &server = m_localConnection->socket();
    server.disconnect(this);
    setUseServer(true);

    LOG_DEBUG("Sending device discovery");
    connect(&server, &QTcpSocket::readyRead, this, &IrTransController::collectDeviceList);
    const QByteArray line = IrTransProtocol::listDevicesLine;
    if (server.write(line) != line.size())
        LOG_DEBUG("Error: failed to send device discovery");
}

void IrTransController::failConnectLocalHost(QAbstractSocket::SocketError)
{
    LOG_DEBUG("Failed to connect to local host. Seeking IRDB devices from network.");
    m_localConnection->socket().disconnect(this);
    LOG_DEBUG("%s", search(IrTransProtocol::port, IrTransProtocol::searchPacket()));
}

// The list may arrive in pieces. It is whole at its line end or, failing that, after a pause.
void IrTransController::collectDeviceList()
{
    m_deviceListText += m_localConnection->socket().readAll();
    if (IrTransProtocol::indexOfLineEnd(m_deviceListText) >= 0
        || m_deviceListText.size() > maxDeviceListSize)
        readLocalhostDeviceDiscovery();
    else
        m_deviceListPause.start();
}

void IrTransController::readLocalhostDeviceDiscovery()
{
    m_deviceListPause.stop();
    QTcpSocket &server = m_localConnection->socket();
    server.disconnect(this);
    connect(&server, &QTcpSocket::readyRead, this, &IrTransController::reciveMessage);

    const QByteArray text = std::exchange(m_deviceListText, {});
    const auto list = IrTransProtocol::parseDeviceList(
        QString::fromUtf8(text.mid(0, IrTransProtocol::indexOfLineEnd(text))));
    if (list.error)
        LOG_DEBUG("%s", list.error);
    for (const IrTransProtocol::Transmitter &transmitter : list.transmitters) {
        if (addDevice(transmitter, m_localConnection))
            LOG_DEBUG(addedDevice, qUtf16Printable(transmitter.mac));
    }
}

void IrTransController::reciveMessage()
{
    emit dataRead(QString::fromUtf8(m_localConnection->socket().readAll()));
}

void IrTransController::lookForLearntCode(const QString &data)
{
    if (const auto code = inLearningMode() ? m_codeReader.feed(data) : std::nullopt)
        emit codeLearnt(*code);
}

void IrTransController::learnTimerFinished()
{
    if (++m_timerCount >= timerLimit())
        exitLearningMode();
    else
        emit notifyTimerCount();
}

bool IrTransController::addDevice(const IrTransProtocol::Transmitter &identity,
                                  IrTransConnection *connection)
{
    for (const IrTransDevice *known : std::as_const(m_devices)) {
        if (known->addres() == identity.addres)
            return false;
    }
    auto *device = new IrTransDevice(identity, connection, this);
    connect(device, &IrTransDevice::messageRecived, this, &IrTransController::dataRead);
    m_devices.append(device);
    emit notifyDevices();
    emit deviceDiscovered(identity.addres, identity.mac, !device->isIRDB());
    return true;
}

IrTransDevice *IrTransController::findDevice(const QString &name) const
{
    for (IrTransDevice *device : m_devices) {
        if (device->mac() == name || (name == "localHost" && !device->isIRDB()))
            return device;
    }
    return nullptr;
}

void IrTransController::setUseServer(bool useServer)
{
    if (std::exchange(m_useServer, useServer) != useServer)
        emit notifyHasServer();
}
