#include "support/devices/serialdevice.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace simulated {

// The program's end stays open here too, or every close of the program's would be a hang-up.
SerialDevice::SerialDevice(char terminator)
    : m_terminator(terminator)
{
    char path[64];
    termios raw{};
    cfmakeraw(&raw);
    cfsetspeed(&raw, B1200);
    if (openpty(&m_deviceEnd, &m_programEnd, path, &raw, nullptr) != 0)
        qFatal("Cannot open a pseudo-terminal");
    for (const int end : {m_deviceEnd, m_programEnd})
        fcntl(end, F_SETFD, FD_CLOEXEC);
    fcntl(m_deviceEnd, F_SETFL, O_NONBLOCK);
    m_portName = QString(path).remove("/dev/");

    m_notifier = std::make_unique<QSocketNotifier>(m_deviceEnd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SerialDevice::readLines);
}

SerialDevice::~SerialDevice()
{
    m_notifier.reset();
    close(m_deviceEnd);
    close(m_programEnd);
}

termios SerialDevice::lineSettings() const
{
    termios settings{};
    tcgetattr(m_programEnd, &settings);
    return settings;
}

void SerialDevice::send(const QByteArray &bytes) const
{
    if (write(m_deviceEnd, bytes.constData(), size_t(bytes.size())) != bytes.size())
        qWarning("The program has stopped reading %s", qPrintable(m_portName));
}

void SerialDevice::readLines()
{
    char buffer[4096];
    m_input.append(buffer, qMax(0, int(read(m_deviceEnd, buffer, sizeof buffer))));
    while (const int length = m_input.indexOf(m_terminator) + 1) {
        const QByteArray line = m_input.left(length);
        m_input.remove(0, length);
        record(line);
        if (const QByteArray answer = answerTo(line); !answer.isEmpty())
            respond(this, nonsense.value_or(answer), [this](auto &bytes) { send(bytes); });
    }
}

} // namespace simulated
