#include "environment/targets/deviceactuatortarget.h"

#include "core/commandtext.h"
#include "core/log.h"

#include <algorithm>

namespace {

/// How long a run that sends only once counts as running, in milliseconds.
constexpr uint singleSendTail = 200;

} // namespace

DeviceActuatorTarget::DeviceActuatorTarget(QObject *parent)
    : DeviceActuatorTarget(Eldat, parent)
{}

DeviceActuatorTarget::DeviceActuatorTarget(SendingDevice kind, QObject *parent)
    : QObject(parent)
    , m_sendingDevice(kind)
{
    LOG_DEBUG("");
    m_cycleTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_cycleTimer, &QTimer::timeout, this, &DeviceActuatorTarget::nextCycle);
}

DeviceActuatorTarget::~DeviceActuatorTarget()
{
    LOG_DEBUG("");
}

void DeviceActuatorTarget::setTargetId(int targetId)
{
    m_targetId = targetId;
    emit notifyTargetId();
}

void DeviceActuatorTarget::single()
{
    LOG_DEBUG("");
}

void DeviceActuatorTarget::load(const QVariant &state)
{
    const QVariantMap map = state.toMap();
    m_name = map["name"].toString();
    m_image = map["image"].toString();
    m_cycles = uint(std::max(map["cycles"].toInt(), 0));
    m_cyclePeriod = uint(std::max(map["cyclePeriod"].toInt(), 0));
    m_active = map["active"].toBool();
    m_sendingDevice = map["sendingDevice"].toInt();
    m_targetId = map["targetId"].toInt();
}

QVariant DeviceActuatorTarget::save(const QVariant &state)
{
    QVariantMap map = state.toMap();
    map["name"] = m_name;
    map["image"] = m_image;
    map["cycles"] = m_cycles;
    map["cyclePeriod"] = m_cyclePeriod;
    map["active"] = m_active;
    map["sendingDevice"] = m_sendingDevice;
    map["targetId"] = m_targetId;
    return map;
}

void DeviceActuatorTarget::actuate()
{
    const bool repeats = m_cycles > 1;
    m_currentCycle = 1;
    if (repeats)
        emit notifyCurrentCycle();
    m_cycleTimer.start(int(repeats ? m_cyclePeriod : singleSendTail));
    emit cycled(false);
    single();
}

void DeviceActuatorTarget::cancel()
{
    if (m_cycleTimer.isActive()) {
        m_cycleTimer.stop();
        setCurrentCycle(1);
    }
    emit cancelled();
}

QString DeviceActuatorTarget::getCLICommand() const
{
    return quotedProgramPath() + QStringLiteral(" -m -b -1 -f 0 -t %1").arg(m_targetId);
}

void DeviceActuatorTarget::nextCycle()
{
    if (m_currentCycle >= m_cycles) {
        m_cycleTimer.stop();
        emit cycled(true);
        setCurrentCycle(1);
        return;
    }
    setCurrentCycle(m_currentCycle + 1);
    emit cycled(false);
    single();
}

void DeviceActuatorTarget::setCurrentCycle(uint cycle)
{
    m_currentCycle = cycle;
    emit notifyCurrentCycle();
}
