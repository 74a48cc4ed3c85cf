#include "environment/telldus/offline433deviceactuatortarget.h"

Offline433DeviceActuatorTarget::Offline433DeviceActuatorTarget(QObject *parent)
    : TelldusTarget(TellstickOffline, parent)
{}

TelldusProtocol::Receiver Offline433DeviceActuatorTarget::receiver() const
{
    return {m_deviceModel, m_houseCode, m_keyCode, m_unitcode};
}

void Offline433DeviceActuatorTarget::single()
{
    if (device())
        device()->sendO433Message(this);
}

void Offline433DeviceActuatorTarget::sendDirectCommand(int command)
{
    if (device())
        device()->sendO433Message(this, command);
}

void Offline433DeviceActuatorTarget::load(const QVariant &state)
{
    TelldusTarget::load(state);
    const QVariantMap map = state.toMap();
    m_houseCode = map["houseCode"].toInt();
    m_unitcode = map["unitcode"].toInt();
    m_keyCode = map["keyCode"].toString();
    m_deviceModel = map["model"].toString();
}

QVariant Offline433DeviceActuatorTarget::save(const QVariant &state)
{
    QVariantMap map = TelldusTarget::save(state).toMap();
    map["houseCode"] = m_houseCode;
    map["unitcode"] = m_unitcode;
    map["keyCode"] = m_keyCode;
    map["model"] = m_deviceModel;
    return map;
}
