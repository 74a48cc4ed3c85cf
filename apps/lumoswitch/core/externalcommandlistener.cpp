#include "core/externalcommandlistener.h"

#include "core/log.h"

#include <QtEndian>

#include <cstring>
#include <mutex>

namespace {

const char ringKey[] = "SorvaneSwitchExternalExecuteMemory";
constexpr int slotCount = 128;
constexpr int maxTargetSize = 250;

struct Slot
{
    char identifier[4]; ///< big-endian
    qint8 actuator;
    char target[maxTargetSize + 1]; ///< UTF-8, zero-terminated
};

struct Ring
{
    quint8 head; ///< the oldest unread slot
    quint8 count;
    Slot commands[slotCount];
};
static_assert(sizeof(Slot) == 256 && sizeof(Ring) == 32770, "other processes rely on the layout");

/// Any process of the user can write to the ring, so its indices are checked at every use.
Ring &ringIn(QSharedMemory &memory)
{
    Ring &ring = *static_cast<Ring *>(memory.data());
    if (ring.head >= slotCount || ring.count > slotCount) {
        log("error", "ExternalCommandListener", "Emptying a damaged ring: head %i, count %i",
            ring.head, ring.count);
        ring = {};
    }
    return ring;
}

bool attachToRing(QSharedMemory &memory)
{
    if (memory.attach() && memory.size() < int(sizeof(Ring)))
        memory.detach();
    return memory.isAttached();
}

} // namespace

ExternalCommandListener::ExternalCommandListener(QObject *parent)
    : QObject(parent)
{
    LOG_DEBUG("");
}

ExternalCommandListener::~ExternalCommandListener()
{
    LOG_DEBUG("");
}

bool ExternalCommandListener::initialiseMemory()
{
    if (m_memory.isAttached())
        return true;

    m_memory.setKey(ringKey);
    if (attachToRing(m_memory))
        return true;
    if (m_memory.error() != QSharedMemory::NotFound) {
        LOG_DEBUG("Error: some other error occured: %i", m_memory.error());
        return false;
    }

    // The system hands out a new segment zeroed. Another start may be creating it just now.
    LOG_DEBUG("Shared memory did not exist. Creating one");
    if (m_memory.create(sizeof(Ring)) || attachToRing(m_memory))
        return true;
    LOG_DEBUG("ERROR: could not create shared memory.");
    return false;
}

bool ExternalCommandListener::writeToMemory(int identifier, int actuator,
                                            const QString &actuatorTarget)
{
    if (!m_memory.isAttached()) {
        LOG_DEBUG("Error: memory was not attached.");
        return false;
    }
    const QByteArray target = actuatorTarget.toUtf8();
    if (target.size() > maxTargetSize) {
        LOG_DEBUG("Error: targetString is too long: %i max size is %i", target.size(),
                  maxTargetSize);
        return false;
    }

    const std::lock_guard lock(m_memory);
    Ring &ring = ringIn(m_memory);
    if (ring.count == slotCount) {
        LOG_DEBUG("Error: the ring is full.");
        return false;
    }

    Slot &slot = ring.commands[(ring.head + ring.count) % slotCount];
    qToBigEndian<qint32>(identifier, slot.identifier);
    slot.actuator = static_cast<qint8>(actuator);
    std::memcpy(slot.target, target.constData(), target.size() + 1);
    ++ring.count;
    return true;
}

bool ExternalCommandListener::checkMemory()
{
    if (!m_memory.isAttached()) {
        LOG_DEBUG("Error: memory was not attached.");
        return false;
    }

    std::unique_lock lock(m_memory);
    Ring &ring = ringIn(m_memory);
    if (ring.count == 0)
        return false;

    const Slot slot = ring.commands[ring.head];
    ring.head = (ring.head + 1) % slotCount;
    --ring.count;
    lock.unlock();

    emit executeCommand(qFromBigEndian<qint32>(slot.identifier), slot.actuator,
                        QString::fromUtf8(slot.target, qstrnlen(slot.target, sizeof slot.target)));
    return true;
}

void ExternalCommandListener::discardStaleCommands()
{
    QSharedMemory memory(ringKey);
    if (attachToRing(memory)) {
        const std::lock_guard lock(memory);
        ringIn(memory) = {};
    }
}
