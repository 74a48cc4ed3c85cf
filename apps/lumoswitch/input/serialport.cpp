#include "input/serialport.h"

#include "core/exception.h"
#include "core/log.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr auto writeTimeout = 1s;

/// One wait of the platform layer towards the deadline, which may be for ever.
std::chrono::milliseconds waitTowards(QDeadlineTimer deadline)
{
    constexpr std::chrono::milliseconds longest = 1min;
    if (deadline.isForever())
        return longest;
    return std::min(std::chrono::milliseconds(deadline.remainingTime()), longest);
}

} // namespace

SerialPort::~SerialPort()
{
    close();
}

void SerialPort::open(const QString &portName)
{
    LOG_DEBUG("%ls", qUtf16Printable(portName));
    auto opened = platform::openSerialPort(portName.toStdString());
    if (!opened)
        throw WinapiException("SerialPort::open: CreateFile", opened.error());
    std::atomic_store(&m_connection, Connection(std::move(*opened)));
}

void SerialPort::configure(const Settings &settings)
{
    const Connection port = connection();
    if (!port)
        throw WinapiException("SerialPort::configure: GetCommState", {6, "Port not open"});
    if (settings.parity < 0 || settings.parity > int(platform::Parity::Space))
        throw Exception("SerialPort::configure: Invalid parity");
    if (settings.stopBits < 0 || settings.stopBits > int(platform::StopBits::Two))
        throw Exception("SerialPort::configure: Invalid stopbits");

    const auto configured =
        port->configure({settings.baud, settings.dataBits, platform::Parity(settings.parity),
                         platform::StopBits(settings.stopBits)});
    if (!configured)
        throw WinapiException("SerialPort::configure: SetCommState", configured.error());
    m_settings = settings;
}

void SerialPort::close() noexcept
{
    ++m_cancels;
    const auto guard = lock(Turn::Interrupt);
    std::atomic_store(&m_connection, Connection());
}

bool SerialPort::isOpen() const
{
    return connection() != nullptr;
}

int SerialPort::read(char *buffer, int size, QDeadlineTimer deadline)
{
    return read(buffer, size, deadline, m_cancels);
}

int SerialPort::read(char *buffer, int size, QDeadlineTimer deadline, unsigned cancelsAtStart)
{
    constexpr auto what = "SerialPort::read: ReadFile";
    do {
        const auto guard = lock(Turn::Wait);
        throwIfCancelled(cancelsAtStart, what);
        const Connection port = connection();
        if (!port)
            throw Exception("SerialPort::read: Port not open");

        const auto count = port->read(buffer, std::size_t(size), waitTowards(deadline));
        if (!count)
            throw WinapiException(what, count.error());
        if (*count > 0)
            return int(*count);
    } while (!deadline.hasExpired());
    return 0;
}

bool SerialPort::readUntil(QString &line, char terminator, QDeadlineTimer deadline)
{
    const unsigned cancelsAtStart = m_cancels;
    char byte = 0;
    while (read(&byte, 1, deadline, cancelsAtStart) > 0) {
        if (byte == terminator || line.size() < MaxLineLength)
            line += QLatin1Char(byte);
        else if (deadline.hasExpired())
            break; // A device that babbles without end must not keep us past the deadline.
        if (byte == terminator)
            return true;
    }
    return false;
}

int SerialPort::write(const char *data, int size)
{
    constexpr auto what = "SerialPort::write: WriteFile";
    const unsigned cancelsAtStart = m_cancels;
    const auto guard = lock(Turn::Interrupt);
    const Connection port = connection();
    if (!port)
        throw Exception("SerialPort::write: Port not open");

    const QDeadlineTimer deadline(writeTimeout);
    int written = 0;
    while (written < size && !deadline.hasExpired()) {
        throwIfCancelled(cancelsAtStart, what);
        const auto count =
            port->write(data + written, std::size_t(size - written), waitTowards(deadline));
        if (!count)
            throw WinapiException(what, count.error());
        written += int(*count);
    }
    return written;
}

void SerialPort::cancel()
{
    ++m_cancels;
    const Connection port = connection();
    if (!port)
        return;
    if (const auto interrupted = port->interrupt(); !interrupted)
        throw WinapiException("SerialPort::cancel: CancelIO", interrupted.error());
}

// Whoever holds the turnstile is next, so an interrupted read cannot take the lock straight back.
std::unique_lock<std::mutex> SerialPort::lock(Turn turn)
{
    const std::lock_guard turnstile(m_turnstile);
    std::unique_lock guard(m_lock, std::try_to_lock);
    if (!guard) {
        if (const Connection port = connection(); port && turn == Turn::Interrupt)
            static_cast<void>(port->interrupt());
        guard.lock();
    }
    return guard;
}

void SerialPort::throwIfCancelled(unsigned cancelsAtStart, const char *what) const
{
    if (m_cancels != cancelsAtStart)
        throw WinapiException(what, {CancelledError, "The operation was cancelled."});
}
