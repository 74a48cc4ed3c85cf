#pragma once

#include "platform/result.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Parity { None, Odd, Even, Mark, Space };
enum class StopBits { One, Two };

struct SerialLine
{
    int baud = 9600;
    int dataBits = 8;
    Parity parity = Parity::None;
    StopBits stopBits = StopBits::One;
};

/// An open serial port, closed on destruction. One thread at a time may use it, except for
/// interrupt(), which any thread may call at any moment.
class SerialConnection
{
public:
    virtual ~SerialConnection() = default;

    /// Sets a binary line without flow control, with DTR and RTS raised.
    virtual Result<> configure(const SerialLine &line) = 0;

    /// Returns as soon as there is anything to read; 0 after the time-out or an interrupt.
    /// A device that has been unplugged is an error.
    virtual Result<std::size_t> read(char *buffer, std::size_t size,
                                     std::chrono::milliseconds timeout) = 0;

    /// Returns how many bytes the port took before the time-out or an interrupt.
    virtual Result<std::size_t> write(const char *data, std::size_t size,
                                      std::chrono::milliseconds timeout) = 0;

    /// Ends the wait of the read or write in progress. When none is waiting, the next one to wait
    /// ends early instead, so that an interrupt is never lost.
    virtual Result<> interrupt() = 0;
};

/// Opens a port ("COM3", "ttyUSB0") for this process alone.
Result<std::unique_ptr<SerialConnection>> openSerialPort(const std::string &name);

/// Whether the text has the form of a port name on this system. The port need not exist.
bool isSerialPortName(std::string_view text);

struct UsbSerialPort
{
    std::string instanceId;
    std::string serial;
    std::string friendlyName;
    std::string manufacturer;
    std::string portName;
};

struct UsbSerialPorts
{
    /// A device that was left out because a question about it failed.
    struct Failure
    {
        std::string call;
        Error error;
    };

    std::vector<UsbSerialPort> ports;
    std::vector<Failure> failures;
};

/// The serial ports of the plugged-in USB devices of one make.
Result<UsbSerialPorts> usbSerialPorts(std::uint16_t vendorId, std::uint16_t productId);

struct VirtualSerialPorts
{
    std::vector<std::string> names;
    /// What ended the listing early; the names found before it are kept.
    std::optional<Error> failure;
};

/// The ports that the "virtual COM port" (VCP) driver of USB serial bridges provides.
Result<VirtualSerialPorts> virtualSerialPorts();

} // namespace platform
