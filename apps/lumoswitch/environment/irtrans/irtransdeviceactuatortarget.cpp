#include "environment/irtrans/irtransdeviceactuatortarget.h"

IrTransDeviceActuatorTarget::IrTransDeviceActuatorTarget(QObject *parent)
    : DeviceActuatorTarget(IrTrans, parent)
{}

void IrTransDeviceActuatorTarget::setDevice(IrTransController *device)
{
    m_device = device;
    emit notifyDevice();
}

void IrTransDeviceActuatorTarget::single()
{
    if (m_device)
        m_device->sendCode(m_gateway, m_command);
}

void IrTransDeviceActuatorTarget::load(const QVariant &state)
{
    DeviceActuatorTarget::load(state);
    const QVariantMap map = state.toMap();
    m_command = map["command"].toString();
    m_gateway = map["gateway"].toString();
}

QVariant IrTransDeviceActuatorTarget::save(const QVariant &state)
{
    QVariantMap map = DeviceActuatorTarget::save(state).toMap();
    map["command"] = m_command;
    map["gateway"] = m_gateway;
    return map;
}
