#pragma once

#include "environment/irtrans/irtranscontroller.h"
#include "environment/targets/deviceactuatortarget.h"

#include <QPointer>

/// Sends one learnt infrared code.
class IrTransDeviceActuatorTarget : public DeviceActuatorTarget
{
    Q_OBJECT
    Q_PROPERTY(IrTransController *device READ device WRITE setDevice NOTIFY notifyDevice)
    Q_PROPERTY(QString command MEMBER m_command NOTIFY notifyCommand)
    Q_PROPERTY(QString gateway MEMBER m_gateway NOTIFY notifyGateway)
    Q_PROPERTY(QString deviceName MEMBER m_deviceName NOTIFY notifyDeviceName)

public:
    explicit IrTransDeviceActuatorTarget(QObject *parent = nullptr);

    IrTransController *device() const { return m_device; }
    void setDevice(IrTransController *device);

    void single() override;
    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;

signals:
    void notifyDevice();
    void notifyCommand();
    void notifyGateway();
    void notifyDeviceName();

private:
    QPointer<IrTransController> m_device;
    QString m_command;
    QString m_gateway;
    QString m_deviceName;
};
