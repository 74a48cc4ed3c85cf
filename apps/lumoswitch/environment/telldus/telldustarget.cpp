#include "environment/telldus/telldustarget.h"

TelldusTarget::TelldusTarget(SendingDevice kind, QObject *parent)
    : DeviceActuatorTarget(kind, parent)
{}

void TelldusTarget::setDevice(TelldusController *device)
{
    m_device = device;
    emit notifyDevice();
}

void TelldusTarget::load(const QVariant &state)
{
    DeviceActuatorTarget::load(state);
    m_gateway = state.toMap().value("gateway").toString();
}

QVariant TelldusTarget::save(const QVariant &state)
{
    QVariantMap map = DeviceActuatorTarget::save(state).toMap();
    map["gateway"] = m_gateway;
    return map;
}
