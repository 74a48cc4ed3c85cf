#pragma once

#include "environment/irtrans/irtransdevice.h"
#include "environment/network/networkdevicecontroller.h"

#include <QTimer>

/// Finds the IrTrans infrared transmitters, through the server program on this computer or else
/// on the network, and has them send and learn codes. A transmitter is named by its MAC address,
/// or by "localHost" for the server's first.
class IrTransController : public NetworkDeviceController
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> devices READ devices NOTIFY notifyDevices)
    Q_PROPERTY(int timerCount READ timerCount NOTIFY notifyTimerCount)
    Q_PROPERTY(int timerLimit READ timerLimit CONSTANT)
    Q_PROPERTY(bool inLearningMode READ inLearningMode NOTIFY notifyInLearningMode)
    Q_PROPERTY(bool useServer READ useServer NOTIFY notifyHasServer)

public:
    explicit IrTransController(QObject *parent = nullptr);

    QList<QObject *> devices() const { return {m_devices.begin(), m_devices.end()}; }
    /// Half seconds spent learning. Learning gives up when they reach timerLimit().
    int timerCount() const { return m_timerCount; }
    static constexpr int timerLimit() { return 20; }
    bool inLearningMode() const { return m_learningDevice != nullptr; }
    bool useServer() const { return m_useServer; }

    /// Forgets all transmitters and searches again.
    Q_INVOKABLE void findDevices();
    Q_INVOKABLE void sendCode(const QString &sender, const QString &code);
    /// Ends in codeLearnt(), or gives up after ten seconds.
    Q_INVOKABLE void enterLearningMode(const QString &targetDevice);
    Q_INVOKABLE void exitLearningMode();

    void readReply(DeviceDiscoverySocket *socket) override;

signals:
    void notifyDevices();
    void notifyTimerCount();
    void notifyInLearningMode();
    void notifyHasServer();

    void dataRead(QString data);
    /// Learning goes on until the receiver calls exitLearningMode().
    void codeLearnt(QString code);
    void deviceDiscovered(QString addres, QString mac, bool usesLocalHost);
    void devicesCleared();

private slots:
    void sendDiscoverySlot();
    void failConnectLocalHost(QAbstractSocket::SocketError socketError);
    void readLocalhostDeviceDiscovery();
    void reciveMessage();
    void learnTimerFinished();

private:
    void collectDeviceList();
    void lookForLearntCode(const QString &data);
    bool addDevice(const IrTransProtocol::Transmitter &identity, IrTransConnection *connection);
    IrTransDevice *findDevice(const QString &name) const;
    void setUseServer(bool useServer);

    IrTransConnection *m_localConnection = nullptr;
    QByteArray m_deviceListText;
    QTimer m_deviceListPause{this};
    QList<IrTransDevice *> m_devices;
    bool m_useServer = false;

    IrTransDevice *m_learningDevice = nullptr;
    IrTransProtocol::LearntCodeReader m_codeReader;
    QTimer m_learnTimer{this};
    int m_timerCount = 0;
};
