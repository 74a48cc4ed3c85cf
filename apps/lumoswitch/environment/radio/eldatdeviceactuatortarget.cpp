#include "environment/radio/eldatdeviceactuatortarget.h"

#include "core/log.h"
#include "core/property.h"
#include "input/radio/eldatprotocol.h"

namespace {
constexpr int burst = 10;
}

EldatDeviceActuatorTarget::EldatDeviceActuatorTarget(QObject *parent)
    : DeviceActuatorTarget(Eldat, parent)
{}

void EldatDeviceActuatorTarget::setDevice(EldatDevice *device)
{
    m_device = device;
    emit notifyDevice();
}

void EldatDeviceActuatorTarget::single()
{
    if (!m_device) {
        LOG_ERROR("No device set. Ignoring.");
        return;
    }
    const char key = *m_key.toLatin1().constData();
    if (!EldatDevice::Protocol::isKey(key)) {
        LOG_ERROR("The key is not one of A to D. Ignoring.");
        return;
    }
    m_device->write({EldatDevice::Message::Transmit, quint8(m_position), key}, burst);
}

void EldatDeviceActuatorTarget::load(const QVariant &state)
{
    DeviceActuatorTarget::load(state);
    const QVariantMap entry = state.toMap();
    store(this, m_position, entry["position"].toInt(), &EldatDeviceActuatorTarget::notifyPosition);
    store(this, m_key, entry["key"].toString(), &EldatDeviceActuatorTarget::notifyKey);
}

QVariant EldatDeviceActuatorTarget::save(const QVariant &state)
{
    QVariantMap entry = DeviceActuatorTarget::save(state).toMap();
    entry["position"] = m_position;
    entry["key"] = m_key;
    entry["eldatDeviceTarget"] = true;
    return entry;
}
