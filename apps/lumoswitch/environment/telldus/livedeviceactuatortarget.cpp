#include "environment/telldus/livedeviceactuatortarget.h"

LiveDeviceActuatorTarget::LiveDeviceActuatorTarget(QObject *parent)
    : TelldusTarget(TellstickLive, parent)
{}

void LiveDeviceActuatorTarget::single()
{
    if (device())
        device()->sendLiveMessage(this);
}

void LiveDeviceActuatorTarget::sendDirectCommand(int command)
{
    if (device())
        device()->sendLiveMessage(this, command);
}

void LiveDeviceActuatorTarget::load(const QVariant &state)
{
    TelldusTarget::load(state);
    const QVariantMap map = state.toMap();
    m_id = map["id"].toInt();
    m_deviceName = map["deviceName"].toString();
    m_isSwitch = map["isSwitch"].toBool();
}

QVariant LiveDeviceActuatorTarget::save(const QVariant &state)
{
    QVariantMap map = TelldusTarget::save(state).toMap();
    map["id"] = m_id;
    map["deviceName"] = m_deviceName;
    map["isSwitch"] = m_isSwitch;
    return map;
}
