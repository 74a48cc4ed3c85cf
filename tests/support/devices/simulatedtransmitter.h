#pragma once

#include "support/devices/responder.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

namespace simulated {

/// The TCP side that an IrTrans transmitter and the server program share. Lines are recorded with
/// their carriage return.
class IrTransPeer : public Responder
{
public:
    /// What it hears when it is asked to learn; empty while nobody points a remote control at it.
    QByteArray remoteControlCode = "1A2B3C4D";

    bool hasClient() const { return !m_client.isNull(); }
    void dropClient();

protected:
    void listen(const QHostAddress &address);
    virtual QByteArray answerTo(const QByteArray &line) const;

private:
    void readLines();

    QTcpServer m_server;
    QPointer<QTcpSocket> m_client;
    QByteArray m_input;
};

/// A transmitter on the home network, at 10.77.0.`host`. Before its answer to a search it sends a
/// datagram that is too short to be one.
class Transmitter : public IrTransPeer
{
public:
    explicit Transmitter(int host = 20);

    /// "00-50-c2-12-34-" and the host number in hexadecimal.
    QString mac() const { return m_mac.toHex('-'); }

private:
    QByteArray m_mac;
    QUdpSocket m_searches;
    QUdpSocket m_answers;
};

/// The server program on this computer.
class IrTransServer : public IrTransPeer
{
public:
    IrTransServer();

    /// By default one transmitter, "0011", that has no network address.
    QByteArray deviceList = "**00040 DEVICELIST 1,0 USB 0011 usb0\n";

protected:
    QByteArray answerTo(const QByteArray &line) const override;
};

} // namespace simulated
