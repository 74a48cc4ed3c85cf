#pragma once

#include "environment/targets/deviceactuatortarget.h"
#include "environment/telldus/tellduscontroller.h"

#include <QPointer>

/// What the two kinds of target that are sent through a gateway share.
class TelldusTarget : public DeviceActuatorTarget
{
    Q_OBJECT
    Q_PROPERTY(TelldusController *device READ device WRITE setDevice NOTIFY notifyDevice)
    Q_PROPERTY(QString gateway MEMBER m_gateway NOTIFY notifyGateway)

public:
    TelldusController *device() const { return m_device; }
    void setDevice(TelldusController *device);
    /// The MAC address of the gateway.
    QString gateway() const { return m_gateway; }

    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;

    /// Sends one TelldusProtocol::DeviceCommand, whatever state the device is in.
    Q_INVOKABLE virtual void sendDirectCommand(int command) = 0;

signals:
    void notifyDevice();
    void notifyGateway();

protected:
    TelldusTarget(SendingDevice kind, QObject *parent);

private:
    QPointer<TelldusController> m_device;
    QString m_gateway;
};
