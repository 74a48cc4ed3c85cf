#pragma once

#include "platform/serial.h"
#include "platform/window_control.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// What the contract tests need done in each system's own way: linux_fixtures.cpp and
// windows_fixtures.cpp.

/// A real top-level window, which agrees when it is asked to close. Its control carries out
/// nothing, but notes what reaches it.
class TestWindow
{
public:
    enum class State { Normal, Maximized, Minimized, Closed };
    static constexpr int size = 200;

    virtual ~TestWindow() = default;

    virtual platform::WindowId id() const = 0;
    /// Where the keys go while the window is active.
    virtual platform::WindowId control() const = 0;
    /// As the system tells it, without the platform layer.
    virtual State state() = 0;

    /// The keys that have reached the control so far: a virtual key for a press, its negative for
    /// a release.
    virtual std::vector<int> keys() = 0;
    /// The WindowControl::Message requests that have reached the control so far, in the form the
    /// system gives them.
    virtual std::vector<unsigned> requests() = 0;
};

std::unique_ptr<TestWindow> openTestWindow(platform::Point topLeft);

/// Has the system tell the watches of monitor power what it tells them when the monitor goes off
/// or comes on, or when another power setting changes.
class TestMonitor
{
public:
    /// OtherSetting includes a state of the monitor's that is neither off nor on.
    enum class Event { Off, On, OtherSetting };

    virtual ~TestMonitor() = default;

    /// Returns once the system has told it.
    virtual void report(Event event) = 0;
};

/// Null where the desktop has no way to turn its monitor off.
std::unique_ptr<TestMonitor> testMonitor();

/// The serial port that a USB device's driver makes: one of the driver for which Windows has the
/// "virtual COM port" (VCP) driver of USB serial bridges, one of another driver, or none.
enum class TestUsbPort { Virtual, Other, Absent };

/// A made-up USB device, which the system lists as plugged in.
struct TestUsbDevice
{
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::string serial;
    std::string manufacturer;
    std::string product; ///< Without one, the device tells no name.
    TestUsbPort port = TestUsbPort::Other;
};

/// Made-up USB devices, which are unplugged when it is destroyed. While it exists, the system lists
/// no others.
class TestUsbBus
{
public:
    virtual ~TestUsbBus() = default;

    /// Returns the port as the system should describe it; for a device without a port, only the
    /// instance identifier.
    virtual platform::UsbSerialPort plug(const TestUsbDevice &device) = 0;
};

std::unique_ptr<TestUsbBus> testUsbBus();

/// Has the system trust the authority of with-signed-programs, and gives the `trustedRoots` to
/// pass to verifiedSigner().
std::filesystem::path trustTestAuthority();

enum class SignatureFlaw { WrongPurpose, UnknownAuthority, ChangedContent };

/// The error code with which the system refuses such a file.
int refusalCodeFor(SignatureFlaw flaw);
