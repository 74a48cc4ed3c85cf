#include "platform/serial.h"

#include "platform/windows/error.h"
#include "platform/windows/handle.h"
#include "platform/windows/text.h"

#include <algorithm>

namespace platform {
namespace {

using std::chrono::milliseconds;

/// Overlapped, since only such a transfer can be given up at any moment without losing bytes.
class CommPort final : public SerialConnection
{
public:
    Result<> open(const std::string &name)
    {
        const std::wstring path = LR"(\\.\)" + toWide(name);
        const HANDLE port = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
        if (port == INVALID_HANDLE_VALUE)
            return systemError();
        m_port.reset(port);

        // A port keeps the time-outs of its last user. We have none but our own.
        COMMTIMEOUTS timeouts{};
        return checked(m_done && m_interrupted && SetCommTimeouts(port, &timeouts));
    }

    Result<> configure(const SerialLine &line) override
    {
        DCB block{};
        block.DCBlength = sizeof block;
        if (!GetCommState(m_port.get(), &block))
            return systemError();

        block.BaudRate = DWORD(line.baud);
        block.ByteSize = BYTE(line.dataBits);
        block.Parity = BYTE(line.parity); // Numbered as NOPARITY to SPACEPARITY.
        block.StopBits = line.stopBits == StopBits::Two ? TWOSTOPBITS : ONESTOPBIT;
        block.fBinary = TRUE;
        block.fParity = line.parity != Parity::None;
        block.fOutxCtsFlow = FALSE;
        block.fDtrControl = DTR_CONTROL_ENABLE;
        block.fTXContinueOnXoff = TRUE;
        block.fOutX = FALSE;
        block.fInX = FALSE;
        block.fErrorChar = FALSE;
        block.fNull = FALSE;
        block.fRtsControl = RTS_CONTROL_ENABLE;
        block.fAbortOnError = FALSE;
        return checked(SetCommState(m_port.get(), &block) && GetCommState(m_port.get(), &block));
    }

    Result<std::size_t> read(char *buffer, std::size_t size, milliseconds timeout) override
    {
        // A read waits for all that it asks for: ask for what has come, or else for one byte.
        DWORD lineErrors = 0;
        COMSTAT status{};
        if (!ClearCommError(m_port.get(), &lineErrors, &status))
            return systemError();
        const std::size_t wanted = std::max<DWORD>(status.cbInQue, 1);
        return transfer(ReadFile, buffer, std::min(size, wanted), timeout);
    }

    Result<std::size_t> write(const char *data, std::size_t size, milliseconds timeout) override
    {
        return transfer(WriteFile, data, size, timeout);
    }

    Result<> interrupt() override { return checked(SetEvent(m_interrupted.get())); }

private:
    template <typename Operation, typename Byte>
    Result<std::size_t> transfer(Operation operation, Byte *bytes, std::size_t size,
                                 milliseconds timeout)
    {
        OVERLAPPED progress{};
        progress.hEvent = m_done.get();
        bool givenUp = false;
        if (!operation(m_port.get(), bytes, DWORD(size), nullptr, &progress)) {
            if (GetLastError() != ERROR_IO_PENDING)
                return systemError();
            givenUp = !completesWithin(timeout);
            if (givenUp)
                CancelIoEx(m_port.get(), &progress);
        }

        // A transfer that we did not abort ourselves was aborted by the device's removal.
        DWORD count = 0;
        if (!GetOverlappedResult(m_port.get(), &progress, &count, TRUE)
            && !(givenUp && GetLastError() == ERROR_OPERATION_ABORTED))
            return systemError();
        return std::size_t(count);
    }

    bool completesWithin(milliseconds timeout)
    {
        const HANDLE events[] = {m_done.get(), m_interrupted.get()};
        const auto limit = DWORD(std::clamp<milliseconds::rep>(timeout.count(), 0, INFINITE - 1));
        return WaitForMultipleObjects(std::size(events), events, FALSE, limit) == WAIT_OBJECT_0;
    }

    const Handle m_done{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    /// Resets itself, but only by ending a wait.
    const Handle m_interrupted{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    Handle m_port;
};

} // namespace

Result<std::unique_ptr<SerialConnection>> openSerialPort(const std::string &name)
{
    // Disks and pipes have names in the same place.
    if (!isSerialPortName(name))
        return systemError(ERROR_INVALID_NAME);

    auto port = std::make_unique<CommPort>();
    if (const Result<> opened = port->open(name); !opened)
        return opened.error();
    return {std::move(port)};
}

bool isSerialPortName(std::string_view text)
{
    constexpr std::string_view prefix = "COM";
    return text.size() > prefix.size() && text.substr(0, prefix.size()) == prefix
           && text.find_first_not_of("0123456789", prefix.size()) == text.npos;
}

} // namespace platform
