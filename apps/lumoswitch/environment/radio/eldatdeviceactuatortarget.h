#pragma once

#include "environment/targets/deviceactuatortarget.h"
#include "input/radio/eldatdevice.h"

#include <QPointer>

/// Has the radio transceiver send a key's telegram from one of its transmit positions.
class EldatDeviceActuatorTarget : public DeviceActuatorTarget
{
    Q_OBJECT
    Q_PROPERTY(EldatDevice *device READ device WRITE setDevice NOTIFY notifyDevice)
    Q_PROPERTY(int position MEMBER m_position NOTIFY notifyPosition)
    Q_PROPERTY(QString key MEMBER m_key NOTIFY notifyKey)

public:
    explicit EldatDeviceActuatorTarget(QObject *parent = nullptr);

    EldatDevice *device() const { return m_device; }
    void setDevice(EldatDevice *device);

    void single() override;
    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;

signals:
    void notifyDevice();
    void notifyPosition();
    void notifyKey();

private:
    QPointer<EldatDevice> m_device;
    int m_position = 0;
    QString m_key = "A";
};
