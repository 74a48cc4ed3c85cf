#include "fixtures.h"
#include "platform/game_controllers.h"
#include "platform/serial.h"
#include "platform/sockets.h"
#include "platform/sound.h"
#include "steps.h"

#include <algorithm>
#include <future>

using namespace platform;
using namespace std::chrono_literals;
using testing::FieldsAre;

namespace {

/// The device at the other end is that of with-loopbacks.
class SerialContract : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(name);
        auto opened = openSerialPort(name);
        ASSERT_TRUE(succeeded(opened));
        port = *std::move(opened);
        ASSERT_TRUE(succeeded(port->configure({57600})));
    }

    std::string read(std::chrono::milliseconds timeout)
    {
        char buffer[512];
        const Result<std::size_t> count = port->read(buffer, sizeof buffer, timeout);
        return count ? std::string(buffer, *count) : "error: " + count.error().text;
    }

    std::string echoOf(const std::string &text)
    {
        EXPECT_EQ(port->write(text.data(), text.size(), 30s).valueOr(0), text.size());
        std::string echo;
        eventually([&] { return (echo += read(30s)).size() >= text.size(); });
        return echo;
    }

    const char *const name = std::getenv("ECHO_PORT");
    std::unique_ptr<SerialConnection> port;
};

TEST_F(SerialContract, EveryByteGoesThroughUnchanged)
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += char(byte);
    EXPECT_EQ(echoOf(bytes), bytes);
}

TEST_F(SerialContract, ASilentDeviceGivesNothingAndThePortStaysUsable)
{
    EXPECT_EQ(read(0ms), "");
    EXPECT_EQ(read(20ms), "");
    EXPECT_EQ(echoOf("ID?\r"), "ID?\r");
}

TEST_F(SerialContract, AnInterruptEndsTheWaitInProgressOrTheNext)
{
    EXPECT_TRUE(succeeded(port->interrupt()));
    EXPECT_EQ(read(1h), "");

    auto waiting = std::async(std::launch::async, [this] { return read(1h); });
    EXPECT_EQ(waiting.wait_for(100ms), std::future_status::timeout);
    EXPECT_TRUE(succeeded(port->interrupt()));
    EXPECT_EQ(waiting.get(), "");
    EXPECT_EQ(echoOf("OK\r"), "OK\r");
}

TEST_F(SerialContract, OnlyAPortOpensAndItOpensAgain)
{
    port.reset();
    EXPECT_TRUE(succeeded(openSerialPort(name)));
    EXPECT_FALSE(openSerialPort("COM77"));
    EXPECT_FALSE(openSerialPort("null"));
}

TEST(DeviceContract, SearchesSucceedWithNothingToFind)
{
    const Result<UsbSerialPorts> receivers = usbSerialPorts(0xFFFE, 0xFFFE);
    ASSERT_TRUE(succeeded(receivers));
    EXPECT_TRUE(receivers->ports.empty());
    EXPECT_TRUE(succeeded(openGameControllers(0)));
}

TEST(DeviceContract, TheVirtualPortsAreListedByNamesThatAreAccepted)
{
    const auto found = virtualSerialPorts();
    ASSERT_TRUE(succeeded(found));
    EXPECT_FALSE(found->failure);
    EXPECT_THAT(found->names, testing::Each(testing::Truly(isSerialPortName)));
    for (const char *name : {"", "COM", "COM1/../C:", "PhysicalDrive0"})
        EXPECT_FALSE(isSerialPortName(name)) << name;
}

TEST(DeviceContract, OnlyThePortsOfTheVirtualPortDriverAreListed)
{
    const auto usb = testUsbBus();
    const std::string bridges[] = {
        usb->plug({0x0403, 0x6001, "A600", "FTDI", "USB UART", TestUsbPort::Virtual}).portName,
        usb->plug({0x0403, 0x6015, "A601", "FTDI", "USB UART", TestUsbPort::Virtual}).portName,
    };
    usb->plug({0x155A, 0x1006, "0042", "Eldat", "Easywave", TestUsbPort::Other});
    usb->plug({0x0403, 0x6001, "A602", "FTDI", "USB UART", TestUsbPort::Absent});

    const auto found = virtualSerialPorts();
    ASSERT_TRUE(succeeded(found));
    EXPECT_THAT(found->names, testing::UnorderedElementsAreArray(bridges));
    EXPECT_THAT(found->names, testing::Each(testing::Truly(isSerialPortName)));
}

TEST(DeviceContract, TheUsbPortsOfOneMakeAreFound)
{
    const auto usb = testUsbBus();
    const UsbSerialPort receiver = usb->plug({0x155A, 0x1006, "00A1", "Maker", "Receiver"});
    usb->plug({0x155A, 0x1006, "00A2", "Maker", "Without a port", TestUsbPort::Absent});
    usb->plug({0x155A, 0x1007, "00A3", "Maker", "Another product"});
    usb->plug({0x0403, 0x6001, "00A4", "Maker", "Another make", TestUsbPort::Virtual});

    const Result<UsbSerialPorts> found = usbSerialPorts(0x155A, 0x1006);
    ASSERT_TRUE(succeeded(found));
    EXPECT_THAT(found->ports,
                testing::ElementsAre(FieldsAre(receiver.instanceId, "00A1", receiver.friendlyName,
                                               "Maker", receiver.portName)));
    EXPECT_TRUE(isSerialPortName(receiver.portName));
    EXPECT_THAT(found->failures, testing::IsEmpty());
}

TEST(DeviceContract, TheSocketLibraryStarts)
{
    ASSERT_TRUE(succeeded(startSockets()));
    stopSockets();
}

/// Calls `visit` with each sample of the whole buffer, from a position that makes the stretch wrap.
template <typename Visitor>
void forEachSample(SoundBuffer &buffer, std::size_t size, Visitor visit)
{
    const Result<BufferPieces> pieces = buffer.lock(size / 4, size);
    ASSERT_TRUE(succeeded(pieces));
    ASSERT_EQ(pieces->firstSize, size - size / 4);
    ASSERT_EQ(pieces->secondSize, size / 4);
    for (const auto &[bytes, length] : {std::pair(pieces->first, pieces->firstSize),
                                        std::pair(pieces->second, pieces->secondSize)})
        std::for_each_n(reinterpret_cast<std::int16_t *>(bytes), length / 2, std::ref(visit));
    buffer.unlock(*pieces);
}

TEST(SoundContract, WhatIsPlayedIntoTheMicrophoneIsCaptured)
{
    const PcmFormat format{16000, 1};
    const std::size_t size = format.bytesIn(1000);
    const auto speaker = openPlaybackDevice();
    const auto microphone = openCaptureDevice();
    ASSERT_TRUE(succeeded(speaker));
    ASSERT_TRUE(succeeded(microphone));
    const auto playback = (*speaker)->createBuffer(format, size);
    const auto capture = (*microphone)->createBuffer(format, size);
    ASSERT_TRUE(succeeded(playback));
    ASSERT_TRUE(succeeded(capture));

    const auto loudSamplesIn = [&](SoundBuffer &buffer) {
        int count = 0;
        forEachSample(buffer, size, [&](std::int16_t sample) { count += std::abs(sample) > 5000; });
        return count;
    };
    EXPECT_EQ(loudSamplesIn(**playback), 0);
    EXPECT_EQ(loudSamplesIn(**capture), 0);

    forEachSample(**playback, size, [n = 0](std::int16_t &sample) mutable {
        sample = n++ / 20 % 2 ? 10000 : -10000;
    });
    ASSERT_TRUE(succeeded((*capture)->start()));
    ASSERT_TRUE(succeeded((*playback)->start()));
    EXPECT_TRUE(eventually([&] {
        const std::size_t played = (*playback)->cursor().valueOr(0);
        const std::size_t captured = (*capture)->cursor().valueOr(0);
        return played > 0 && captured > 0 && loudSamplesIn(**capture) > 1000;
    }));
    (*playback)->stop();
    (*capture)->stop();
}

} // namespace
