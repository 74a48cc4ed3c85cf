#pragma once

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

/// A socket on which devices answer a search.
class DeviceDiscoverySocket : public QObject
{
    Q_OBJECT

public:
    explicit DeviceDiscoverySocket(QObject *parent = nullptr);

    bool hasPendingDatagrams() const { return m_socket.hasPendingDatagrams(); }
    /// An IPv4 sender is given as such, also where the socket sees it mapped into IPv6.
    QNetworkDatagram receiveDatagram();

signals:
    void readReply(DeviceDiscoverySocket *socket);

protected slots:
    virtual void readReady();

protected:
    QUdpSocket &socket() { return m_socket; }

private:
    QUdpSocket m_socket{this};
};

/// Sends a search to one broadcast address. It deletes itself unless it is answered in time.
class DeviceDiscoverySocketFull : public DeviceDiscoverySocket
{
    Q_OBJECT

public:
    explicit DeviceDiscoverySocketFull(QObject *parent = nullptr);
    ~DeviceDiscoverySocketFull() override;

    bool send(const QByteArray &payload, const QHostAddress &broadcastAddress, int port);

signals:
    void socketDying(DeviceDiscoverySocketFull *socket);

protected:
    void readReady() override;

private:
    QTimer m_lifeTimer{this};
};

/// Takes the answers of devices that send them to a fixed port instead of back to the sender.
class RecivingDeviceDiscoverySocket : public DeviceDiscoverySocket
{
    Q_OBJECT

public:
    enum class BindState { NotTried, NoPort, Failed, Bound };

    explicit RecivingDeviceDiscoverySocket(int port, QObject *parent = nullptr);

    /// Tries to bind on the first call; later ones repeat the outcome.
    BindState bindSocket();

private:
    int m_port;
    BindState m_bindState = BindState::NotTried;
};
