#include "input/radio/eldatdevicereader.h"

#include "core/exception.h"
#include "core/log.h"
#include "input/radio/eldatprotocol.h"
#include "input/serialport.h"

#include <QScopeGuard>

namespace {
/// A cancel misses a read that is only about to begin, so no read waits longer than this.
constexpr std::chrono::milliseconds longestRead(100);
} // namespace

EldatDeviceReader::EldatDeviceReader(SerialPort &port)
    : m_port(port)
{}

EldatDeviceReader::~EldatDeviceReader()
{
    stop();
}

void EldatDeviceReader::suspend(bool suspended)
{
    LOG_DEBUG("suspended: %i, isRunning: %i", suspended, isRunning());
    std::unique_lock lock(m_mutex);
    m_suspended = suspended;
    m_changed.notify_all();
    if (suspended && m_reading) {
        cancelRead();
        m_changed.wait(lock, [this] { return !m_reading; });
    }
}

void EldatDeviceReader::stop()
{
    LOG_DEBUG("");
    {
        const std::lock_guard lock(m_mutex);
        m_running = false;
        m_changed.notify_all();
    }
    if (isRunning()) {
        LOG_DEBUG("canceling device");
        cancelRead();
        LOG_DEBUG("waiting");
    }
    wait();

    const std::lock_guard lock(m_mutex);
    m_queue.clear();
}

bool EldatDeviceReader::take(EldatDevice::Message &message)
{
    const std::lock_guard lock(m_mutex);
    if (m_queue.isEmpty())
        return false;
    message = m_queue.dequeue();
    return true;
}

void EldatDeviceReader::run()
{
    LOG_DEBUG("Starting.");
    try {
        while (awaitTurn())
            readSomething();
    } catch (const std::exception &exception) {
        LOG_ERROR("%s", exception.what());
        emit error();
    }
    LOG_DEBUG("Completed.");
}

/// False when the thread is to end.
bool EldatDeviceReader::awaitTurn()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_suspended || !m_running; });
    m_reading = m_running;
    return m_running;
}

void EldatDeviceReader::readSomething()
{
    std::optional<EldatDevice::Message> message;
    const auto endTurn = qScopeGuard([&] {
        const std::lock_guard lock(m_mutex);
        if (message)
            m_queue.enqueue(*message);
        m_reading = false;
        m_changed.notify_all();
    });

    try {
        if (m_port.readUntil(m_line, EldatDevice::Protocol::endOfLine, QDeadlineTimer(longestRead)))
            message = EldatDevice::Protocol::parse(std::exchange(m_line, {}));
    } catch (const WinapiException &exception) {
        if (exception.errorCode() != SerialPort::CancelledError)
            throw;
    }
    if (message)
        LOG_DEBUG("tg: %i", message->type);
}

void EldatDeviceReader::cancelRead()
{
    try {
        m_port.cancel();
    } catch (const std::exception &) {
        // The read ends by itself soon enough.
    }
}
