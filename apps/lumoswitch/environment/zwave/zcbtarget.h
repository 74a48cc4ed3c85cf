#pragma once

#include "environment/targets/deviceactuatortarget.h"
#include "environment/zwave/zcbdevice.h"

#include <QPointer>

/// Toggles one Z-Wave association group or scene.
class ZCBTarget : public DeviceActuatorTarget
{
    Q_OBJECT
    Q_PROPERTY(ZCBDevice *device READ device WRITE setDevice NOTIFY notifyDevice)
    Q_PROPERTY(int groupNumber MEMBER m_groupNumber NOTIFY notifyGroupNumber)
    Q_PROPERTY(bool useAssociation MEMBER m_useAssociation NOTIFY notifyUseAssociation)

public:
    explicit ZCBTarget(QObject *parent = nullptr);

    ZCBDevice *device() const { return m_device; }
    void setDevice(ZCBDevice *device);

    void single() override;
    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;

    /// Toggles, whatever the command.
    Q_INVOKABLE void sendDirectCommand(int command);

signals:
    void notifyDevice();
    void notifyGroupNumber();
    void notifyUseAssociation();

private:
    QPointer<ZCBDevice> m_device;
    int m_groupNumber = 2;
    bool m_useAssociation = true;
    bool m_on = false;
};
