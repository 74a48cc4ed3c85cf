#include "platform/serial.h"

#include "platform/linux/error.h"
#include "platform/linux/file_descriptor.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

namespace platform {
namespace {

const std::map<int, speed_t> speeds{{1200, B1200},   {2400, B2400},    {4800, B4800},
                                    {9600, B9600},   {19200, B19200},  {38400, B38400},
                                    {57600, B57600}, {115200, B115200}};
const std::map<int, tcflag_t> characterSizes{{5, CS5}, {6, CS6}, {7, CS7}, {8, CS8}};

tcflag_t parityFlags(Parity parity)
{
    switch (parity) {
    case Parity::None:
        break;
    case Parity::Odd:
        return PARENB | PARODD;
    case Parity::Even:
        return PARENB;
    case Parity::Mark:
        return PARENB | CMSPAR | PARODD;
    case Parity::Space:
        return PARENB | CMSPAR;
    }
    return 0;
}

/// The outcome of a read or write call on a port that poll() has reported as ready.
Result<std::size_t> transferred(ssize_t count)
{
    if (count >= 0)
        return std::size_t(count);
    if (errno == EAGAIN || errno == EINTR)
        return std::size_t(0);
    return systemError();
}

class Terminal : public SerialConnection
{
public:
    Terminal(FileDescriptor port, FileDescriptor interruption)
        : m_port(std::move(port))
        , m_interruption(std::move(interruption))
    {
        ioctl(m_port.get(), TIOCEXCL);
    }

    ~Terminal() override { ioctl(m_port.get(), TIOCNXCL); }

    Result<> configure(const SerialLine &line) override
    {
        const auto speed = speeds.find(line.baud);
        const auto characterSize = characterSizes.find(line.dataBits);
        if (speed == speeds.end() || characterSize == characterSizes.end())
            return systemError(EINVAL);

        termios settings{};
        if (tcgetattr(m_port.get(), &settings) != 0)
            return systemError();
        cfmakeraw(&settings);
        settings.c_iflag &= ~tcflag_t(IXOFF | IXANY | INPCK);
        if (line.parity != Parity::None)
            settings.c_iflag |= INPCK;
        settings.c_cflag &= ~tcflag_t(CSIZE | CSTOPB | CRTSCTS | PARENB | PARODD | CMSPAR);
        settings.c_cflag |= CLOCAL | CREAD | characterSize->second | parityFlags(line.parity);
        if (line.stopBits == StopBits::Two)
            settings.c_cflag |= CSTOPB;
        if (cfsetspeed(&settings, speed->second) != 0
            || tcsetattr(m_port.get(), TCSANOW, &settings) != 0)
            return systemError();

        // Not every port has modem lines, and those that have none need none.
        const int modemLines = TIOCM_DTR | TIOCM_RTS;
        ioctl(m_port.get(), TIOCMBIS, &modemLines);
        return {};
    }

    Result<std::size_t> read(char *buffer, std::size_t size,
                             std::chrono::milliseconds timeout) override
    {
        if (size == 0 || !waitFor(POLLIN, timeout))
            return std::size_t(0);
        const ssize_t count = ::read(m_port.get(), buffer, size);
        if (count == 0) // The end of a terminal's input is its hang-up.
            return systemError(ENODEV);
        return transferred(count);
    }

    Result<std::size_t> write(const char *data, std::size_t size,
                              std::chrono::milliseconds timeout) override
    {
        if (!waitFor(POLLOUT, timeout))
            return std::size_t(0);
        return transferred(::write(m_port.get(), data, size));
    }

    Result<> interrupt() override
    {
        if (eventfd_write(m_interruption.get(), 1) != 0)
            return systemError();
        return {};
    }

private:
    /// Whether the port is ready, which includes being ready to report its failure.
    bool waitFor(short event, std::chrono::milliseconds timeout)
    {
        pollfd watched[] = {{m_port.get(), event, 0}, {m_interruption.get(), POLLIN, 0}};
        if (poll(watched, std::size(watched), int(timeout.count())) <= 0)
            return false;
        eventfd_t interrupts = 0;
        if (watched[1].revents)
            eventfd_read(m_interruption.get(), &interrupts);
        return watched[0].revents != 0;
    }

    FileDescriptor m_port;
    FileDescriptor m_interruption;
};

} // namespace

Result<std::unique_ptr<SerialConnection>> openSerialPort(const std::string &name)
{
    const std::filesystem::path path = std::filesystem::path("/dev") / name;
    FileDescriptor port(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!port || !isatty(port.get()))
        return systemError();
    // TIOCEXCL alone would not keep out a privileged process.
    if (flock(port.get(), LOCK_EX | LOCK_NB) != 0)
        return systemError(EBUSY);

    FileDescriptor interruption(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!interruption)
        return systemError();
    return {std::make_unique<Terminal>(std::move(port), std::move(interruption))};
}

bool isSerialPortName(std::string_view text)
{
    return text.substr(0, 3) == "tty" && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c));
           });
}

} // namespace platform
