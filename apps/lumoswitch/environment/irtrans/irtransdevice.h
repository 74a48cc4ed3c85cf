#pragma once

#include "environment/irtrans/irtransconnection.h"
#include "environment/irtrans/irtransprotocol.h"

#include <QObject>

/// One infrared transmitter.
class IrTransDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString addres READ addres NOTIFY notifyAddres)
    Q_PROPERTY(QString mac READ mac NOTIFY notifyMac)
    Q_PROPERTY(bool isIRDB READ isIRDB NOTIFY notifyIsIRDB)

public:
    /// A transmitter of the local server shares `localConnection`, which must outlive it. Without
    /// one it is a network transmitter ("IRDB") with a connection of its own.
    IrTransDevice(IrTransProtocol::Transmitter identity, IrTransConnection *localConnection,
                  QObject *parent);

    QString addres() const { return m_identity.addres; }
    QString mac() const { return m_identity.mac; }
    bool isIRDB() const { return m_connection->parent() == this; }

    void send(const QString &line);
    void startLearning();
    void stopLearning();

signals:
    void notifyAddres();
    void notifyMac();
    void notifyIsIRDB();
    /// Text from its own connection. The controller reports what the local server says.
    void messageRecived(QString message);

private slots:
    void reciveMessage();

private:
    IrTransProtocol::Transmitter m_identity;
    IrTransConnection *m_connection;
};
