#include "environment/zwave/zcbtarget.h"

#include "core/log.h"
#include "core/property.h"

ZCBTarget::ZCBTarget(QObject *parent)
    : DeviceActuatorTarget(ZWave, parent)
{
    LOG_DEBUG("");
}

void ZCBTarget::setDevice(ZCBDevice *device)
{
    storeIfChanged(this, m_device, QPointer(device), &ZCBTarget::notifyDevice);
}

void ZCBTarget::single()
{
    if (!m_device)
        return;
    m_on = !m_on;
    // After a signal that never went out, the next run must ask for the same again.
    m_device->sendSignal(m_groupNumber, m_on, m_useAssociation, [target = QPointer(this)] {
        if (target)
            target->m_on = !target->m_on;
    });
}

void ZCBTarget::sendDirectCommand(int)
{
    single();
}

void ZCBTarget::load(const QVariant &state)
{
    DeviceActuatorTarget::load(state);
    const QVariantMap map = state.toMap();
    storeIfChanged(this, m_groupNumber, map["groupNumber"].toInt(), &ZCBTarget::notifyGroupNumber);
    storeIfChanged(this, m_useAssociation, map["useAssociation"].toBool(),
                   &ZCBTarget::notifyUseAssociation);
}

QVariant ZCBTarget::save(const QVariant &state)
{
    QVariantMap map = DeviceActuatorTarget::save(state).toMap();
    map["groupNumber"] = m_groupNumber;
    map["useAssociation"] = m_useAssociation;
    return map;
}
