#include "environment/targets/deviceactuator.h"

#include "actuators/targetlist.h"
#include "core/log.h"

#include <utility>

DeviceActuator::DeviceActuator(QObject *parent)
    : Actuator("DeviceActuator", parent)
{
    LOG_DEBUG("");
}

DeviceActuator::~DeviceActuator()
{
    LOG_DEBUG("");
}

void DeviceActuator::setListManager(DeviceListManager *listManager)
{
    if (listManager == m_listManager)
        return;
    if (m_listManager)
        m_listManager->disconnect(this);
    m_listManager = listManager;
    if (m_listManager) {
        connect(m_listManager, &DeviceListManager::removing, this, &DeviceActuator::forget);
        connect(m_listManager, &QObject::destroyed, this, [this] { m_targets.clear(); });
    }
    emit notifyListManager();
    loadDevicesWhenListed();
}

void DeviceActuator::load(const QVariant &state)
{
    m_pending = state.toMap().value("targets").toList();
    loadDevicesWhenListed();
}

QVariant DeviceActuator::save(const QVariant &state)
{
    QVariantList stored = m_pending;
    for (const DeviceActuatorTarget *target : std::as_const(m_targets))
        stored.append(target->targetId());
    QVariantMap map = state.toMap();
    map["targets"] = stored;
    return map;
}

bool DeviceActuator::takeCommand(const QString &targetId)
{
    const std::optional<int> id = parseTargetId(targetId);
    if (!id) {
        LOG_DEBUG("Error: id %ls is not a valid id string", qUtf16Printable(targetId));
        return false;
    }
    if (!contains(*id))
        return false;
    emit executeExternal(*id);
    return true;
}

DeviceActuatorTarget *DeviceActuator::getTarget(int targetId) const
{
    return m_targets.find(targetId);
}

int DeviceActuator::addTarget(DeviceActuatorTarget *target)
{
    if (!target)
        return -1;
    m_targets.add(target);
    if (m_targets.size() == 1)
        emit notifyEmpty();
    emit notifyTargets();
    return m_targets.size() - 1;
}

bool DeviceActuator::addById(int targetId)
{
    DeviceActuatorTarget *target = m_listManager ? m_listManager->getDevice(targetId) : nullptr;
    if (!target)
        return false;
    m_targets.append(target);
    emit notifyTargets();
    return true;
}

void DeviceActuator::swap(int tar1, int tar2)
{
    if (swapTargets(m_targets, tar1, tar2))
        emit notifyTargets();
}

void DeviceActuator::loadDevices()
{
    if (!m_listManager)
        return;
    disconnect(m_listManager, &DeviceListManager::loadDone, this, &DeviceActuator::loadDevices);

    QVariantList ids = std::exchange(m_pending, {});
    if (ids.value(0).type() == QVariant::Map)
        ids = moveToDeviceList(ids);

    m_targets.clear();
    for (const QVariant &id : std::as_const(ids)) {
        if (DeviceActuatorTarget *target = m_listManager->getDevice(id.toInt()))
            m_targets.append(target);
    }
    if (m_targets.isEmpty())
        emit notifyEmpty();
    else
        emit notifyTargets();
}

void DeviceActuator::handleRemove(int dyingId)
{
    if (!m_targets.removeOne(m_targets.find(dyingId)))
        return;
    if (m_targets.isEmpty())
        emit notifyEmpty();
    emit notifyTargets();
}

void DeviceActuator::loadDevicesWhenListed()
{
    if (!m_listManager || m_pending.isEmpty())
        return;
    if (m_listManager->isLoaded()) {
        loadDevices();
    } else {
        connect(m_listManager, &DeviceListManager::loadDone, this, &DeviceActuator::loadDevices,
                Qt::UniqueConnection);
    }
}

// Only a loaded device list knows which identifiers are free.
QVariantList DeviceActuator::moveToDeviceList(const QVariantList &storedTargets)
{
    QVariantList ids;
    QVariantList targets;
    for (const QVariant &stored : storedTargets) {
        QVariantMap target = stored.toMap();
        ids.append(m_listManager->nextFreeTargetId());
        target["targetId"] = ids.last();
        targets.append(target);
    }
    m_listManager->load(QVariantMap{{"targets", targets}});
    return ids;
}

// A stored list can name a target twice, and no entry may outlive it.
void DeviceActuator::forget(int dyingId)
{
    while (contains(dyingId))
        handleRemove(dyingId);
}
