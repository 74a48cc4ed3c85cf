#include "input/radio/eldatdeviceopener.h"

#include "core/log.h"
#include "input/radio/eldatprotocol.h"
#include "input/serialport.h"

namespace {
constexpr int identifyAttempts = 10;
constexpr int pauseBetweenLinesMs = 5;
} // namespace

EldatDeviceOpener::EldatDeviceOpener(const QString &portName,
                                     std::chrono::milliseconds replyTimeout,
                                     std::shared_ptr<LogHold> heldLog)
    : m_portName(portName)
    , m_replyTimeout(replyTimeout)
    , m_heldLog(std::move(heldLog))
    , m_port(std::make_unique<SerialPort>())
    , m_portToInterrupt(*m_port)
{}

EldatDeviceOpener::~EldatDeviceOpener()
{
    stop();
    const std::lock_guard handOver(m_handOver);
}

void EldatDeviceOpener::stop()
{
    m_stopped = true;
    // Closing interrupts the read that waits, and makes every later one throw.
    if (!isFinished())
        m_portToInterrupt.close();
    wait();
}

EldatDeviceOpener::Outcome EldatDeviceOpener::takeOutcome()
{
    wait();
    const std::lock_guard handOver(m_handOver);
    return std::move(m_outcome);
}

void EldatDeviceOpener::run()
{
    const std::lock_guard handOver(m_handOver);
    const LogHold::Scope held(m_heldLog);
    try {
        identify();
    } catch (const std::exception &exception) {
        m_outcome.failure = exception.what();
    }
    if (!m_stopped)
        emit done();
}

void EldatDeviceOpener::identify()
{
    m_port->open(m_portName);
    if (m_stopped)
        return; // The stop may have closed the port before it was opened.
    m_port->configure({m_portName, 57600, 8, 0, 0});

    for (int attempt = 0; attempt < identifyAttempts && !m_stopped; ++attempt) {
        EldatDevice::Message identity{EldatDevice::Message::Id};
        if (!EldatDevice::Protocol::exchange(*m_port, identity, m_replyTimeout)
            || identity.type == EldatDevice::Message::Error)
            continue;

        m_outcome.identity = identity;
        EldatDevice::Message positions{EldatDevice::Message::GetPositions};
        if (EldatDevice::Protocol::exchange(*m_port, positions, m_replyTimeout)) {
            QThread::msleep(pauseBetweenLinesMs);
            m_outcome.positions = positions;
        }
        m_outcome.port = std::move(m_port);
        return;
    }
}
