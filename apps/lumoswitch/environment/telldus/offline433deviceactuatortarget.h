#pragma once

#include "environment/telldus/telldustarget.h"

/// Has a gateway transmit a raw 433 MHz command, for a receiver that the gateway does not know.
class Offline433DeviceActuatorTarget : public TelldusTarget
{
    Q_OBJECT
    Q_PROPERTY(int houseCode MEMBER m_houseCode NOTIFY notifyHouseCode)
    Q_PROPERTY(int unitcode MEMBER m_unitcode NOTIFY notifyUnitcode)
    Q_PROPERTY(QString keyCode MEMBER m_keyCode NOTIFY notifyKeyCode)
    Q_PROPERTY(QString deviceModel MEMBER m_deviceModel NOTIFY notifyModel)

public:
    explicit Offline433DeviceActuatorTarget(QObject *parent = nullptr);

    TelldusProtocol::Receiver receiver() const;
    /// Such receivers never answer, so this is only what was sent last.
    bool isOn() const { return m_on; }
    void setOn(bool on) { m_on = on; }

    void single() override;
    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;
    void sendDirectCommand(int command) override;

signals:
    void notifyHouseCode();
    void notifyUnitcode();
    void notifyKeyCode();
    void notifyModel();

private:
    int m_houseCode = 0;
    int m_unitcode = 1;
    QString m_keyCode;
    QString m_deviceModel = "codeswitch";
    bool m_on = false;
};
