#include "actuators/systemdefinedactuator.h"

#include "actuators/targetlist.h"
#include "core/log.h"

#include <functional>

SystemDefinedActuator::SystemDefinedActuator(QObject *parent)
    : Actuator("SystemDefinedActuator", parent)
{
    LOG_DEBUG("");
}

SystemDefinedActuator::~SystemDefinedActuator()
{
    LOG_DEBUG("");
    for (Target *target : qAsConst(m_targets)) {
        target->disconnect(this);
        target->deleteLater();
    }
}

QQmlListProperty<SystemDefinedStepingTarget> SystemDefinedActuator::steppingTargets()
{
    m_steppingTargets = withLastUsedFirst(m_targets, &Target::getTargetId, m_lastUsed);
    return readOnlyList(this, m_steppingTargets);
}

int SystemDefinedActuator::addTarget(SystemDefinedStepingTarget *target)
{
    if (!target)
        return -1;
    m_targets.append(target);
    connect(target, &Target::notifyActive, this, &SystemDefinedActuator::activeChanged);
    // A target that a document declares may be destroyed before its actuator.
    connect(target, &QObject::destroyed, this, [this, target] {
        m_targets.removeAll(target);
        m_steppingTargets.removeAll(target);
    });

    emit notifyTargets();
    if (m_targets.size() == 1)
        emit notifyEmpty();
    if (target->isActive())
        activeChanged(true);
    return m_targets.size() - 1;
}

void SystemDefinedActuator::removeTarget(int targetId)
{
    Target *target = getWithTargetId(targetId);
    if (!target)
        return;
    target->setActive(false);
    target->disconnect(this);
    m_targets.removeOne(target);
    m_steppingTargets.removeOne(target);
    if (isEmpty())
        emit notifyEmpty();
    else
        emit notifyTargets();
}

void SystemDefinedActuator::swap(int tar1, int tar2)
{
    if (swapTargets(m_targets, tar1, tar2))
        emit notifyTargets();
}

void SystemDefinedActuator::activeChanged(bool isActive)
{
    const int count = std::max(0, m_activeCount + (isActive ? 1 : -1));
    storeIfChanged(this, m_activeCount, count, &SystemDefinedActuator::notifyActiveCount);
}

SystemDefinedStepingTarget *SystemDefinedActuator::getActive() const
{
    const auto active =
        std::find_if(m_targets.begin(), m_targets.end(), std::mem_fn(&Target::isActive));
    if (m_activeCount == 1 && active != m_targets.end())
        return *active;
    LOG_DEBUG("ERROR: Tried to get active when there was not just one target active.");
    return nullptr;
}

SystemDefinedStepingTarget *SystemDefinedActuator::getWithTargetId(int givenTargetId) const
{
    return m_targets.value(indexOf(givenTargetId));
}

int SystemDefinedActuator::indexOf(int targetId) const
{
    return indexOfTarget(m_targets, &Target::getTargetId, targetId);
}

void SystemDefinedActuator::load(const QVariant &state)
{
    const QVariantList saved = state.toMap().value("targets").toList();
    int position = 0;
    for (const QVariant &entry : saved) {
        const QVariantMap map = entry.toMap();
        const int id = map.value("targetActuator", map["targetId"]).toInt();
        if (id == Target::noId)
            continue;
        if (const int index = indexOf(id); index >= 0) {
            m_targets[index]->load(map);
            swapTargets(m_targets, index, position);
        }
        ++position;
    }
    emit notifyTargets();
    emit notifyEmpty();
}

QVariant SystemDefinedActuator::save(const QVariant &state)
{
    QVariantMap map = state.toMap();
    map["targets"] = saveTargets(m_targets);
    return map;
}

bool SystemDefinedActuator::takeCommand(const QString &targetId)
{
    const std::optional<int> id = parseTargetId(targetId);
    if (!m_allowExternalTargeting || !id || indexOf(*id) < 0)
        return false;
    emit executeExternal(*id);
    return true;
}
