#pragma once

#include "environment/telldus/telldustarget.h"

/// Switches or rings a device that is set up in a gateway.
class LiveDeviceActuatorTarget : public TelldusTarget
{
    Q_OBJECT
    Q_PROPERTY(int id MEMBER m_id NOTIFY notifyId)
    Q_PROPERTY(QString deviceName MEMBER m_deviceName NOTIFY notifyDeviceName)
    Q_PROPERTY(bool isSwitch MEMBER m_isSwitch NOTIFY notifyIsSwitch)

public:
    explicit LiveDeviceActuatorTarget(QObject *parent = nullptr);

    int id() const { return m_id; }
    QString deviceName() const { return m_deviceName; }

    void single() override;
    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;
    void sendDirectCommand(int command) override;

signals:
    void notifyId();
    void notifyDeviceName();
    void notifyIsSwitch();

private:
    int m_id = -1;
    QString m_deviceName;
    bool m_isSwitch = true;
};
