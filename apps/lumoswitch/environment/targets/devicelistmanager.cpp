#include "environment/targets/devicelistmanager.h"

#include "actuators/targetlist.h"
#include "core/log.h"

DeviceListManager::DeviceListManager(QObject *parent)
    : QObject(parent)
{
    LOG_DEBUG("");
}

DeviceListManager::~DeviceListManager()
{
    LOG_DEBUG("");
}

void DeviceListManager::load(const QVariant &state)
{
    m_loaded = true;
    const QVariantList stored = state.toMap().value("targets").toList();
    for (const QVariant &target : stored) {
        const int countBefore = count();
        emit loadTarget(target);
        if (count() == countBefore) {
            LOG_ERROR("A stored target is of an unknown kind");
            m_unknownTargets.append(target);
            // It is saved again with its identifier, which buttons and command lines may name.
            if (const QVariant id = target.toMap().value("targetId"); id.isValid())
                m_targets.holdBack(id.toInt());
        }
    }
    if (stored.isEmpty())
        emit notifyEmpty();
    emit loadDone();
}

QVariant DeviceListManager::save(const QVariant &state) const
{
    QVariantMap root = state.toMap();
    root["targets"] = saveTargets(m_targets) + m_unknownTargets;
    return root;
}

int DeviceListManager::addTarget(DeviceActuatorTarget *target)
{
    if (!target)
        return DeviceActuatorTarget::NoId;
    target->setParent(this);
    m_targets.add(target);
    if (m_targets.size() == 1)
        emit notifyEmpty();
    emit notifyTargets();
    return target->targetId();
}

DeviceActuatorTarget *DeviceListManager::getDevice(int targetId) const
{
    return m_targets.find(targetId);
}

void DeviceListManager::removeDevice(int targetId)
{
    DeviceActuatorTarget *target = m_targets.find(targetId);
    if (!target)
        return;
    m_targets.removeOne(target);
    target->cancel();
    emit removing(targetId);
    target->deleteLater();
    if (m_targets.isEmpty())
        emit notifyEmpty();
    emit notifyTargets();
}

void DeviceListManager::actuate(int targetId)
{
    if (DeviceActuatorTarget *target = m_targets.find(targetId))
        target->actuate();
}
