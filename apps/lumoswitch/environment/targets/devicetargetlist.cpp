#include "environment/targets/devicetargetlist.h"

#include "environment/targets/deviceactuatortarget.h"

DeviceActuatorTarget *DeviceTargetList::find(int targetId) const
{
    for (DeviceActuatorTarget *target : *this) {
        if (target->targetId() == targetId)
            return target;
    }
    return nullptr;
}

int DeviceTargetList::nextFreeId()
{
    while (find(m_idCounter) || m_heldBack.contains(m_idCounter))
        ++m_idCounter;
    return m_idCounter++;
}

void DeviceTargetList::add(DeviceActuatorTarget *target)
{
    if (target->targetId() == DeviceActuatorTarget::NoId)
        target->setTargetId(nextFreeId());
    append(target);
}

QList<QObject *> DeviceTargetList::objects() const
{
    return {begin(), end()};
}
