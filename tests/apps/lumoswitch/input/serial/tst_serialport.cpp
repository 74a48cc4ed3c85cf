#include "core/exception.h"
#include "input/serialport.h"
#include "input/usbdevicediscoverer.h"
#include "support/desktop/waiting.h"
#include "support/devices/usbbus.h"
#include "support/logcapture.h"

#include <QTest>

#include <future>
#include <thread>

#include <termios.h>

using namespace std::chrono_literals;

namespace {

QString failureOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::exception &e) {
        return e.what();
    }
    return {};
}

bool isReady(const std::future<QString> &future)
{
    return future.wait_for(0s) == std::future_status::ready;
}

} // namespace

class TestSerialPort : public QObject
{
    Q_OBJECT

    /// The line that another thread reads, or the text of its failure.
    std::future<QString> readInBackground()
    {
        return std::async(std::launch::async, [this] {
            QString line;
            const QString failure = failureOf([&] { m_port.readUntil(line, '\r'); });
            return failure.isEmpty() ? line : failure;
        });
    }

    std::optional<LogCapture> m_log;
    std::unique_ptr<simulated::SerialDevice> m_device;
    SerialPort m_port;

private slots:
    void init()
    {
        m_log.emplace();
        m_device = std::make_unique<simulated::SerialDevice>('\r');
        m_port.open(m_device->portName());
        m_port.configure({m_device->portName(), 57600, 8, 0, 0});
    }

    void cleanup()
    {
        m_port.close();
        m_log.reset();
    }

    void setsTheLineAndRefusesBadSettings()
    {
        QCOMPARE(failureOf([&] {
                     m_port.configure({"x", 9600, 8, 5, 0});
                 }),
                 "SerialPort::configure: Invalid parity");
        QCOMPARE(failureOf([&] {
                     m_port.configure({"x", 9600, 8, 0, 2});
                 }),
                 "SerialPort::configure: Invalid stopbits");
        QCOMPARE(m_port.settings().port, m_device->portName());

        const termios line = m_device->lineSettings();
        QCOMPARE(cfgetospeed(&line), speed_t(B57600));
        QCOMPARE(line.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), tcflag_t(CS8));
    }

    void refusesClosedMissingAndBusyPorts()
    {
        SerialPort other;
        other.close();
        char byte = 0;
        QCOMPARE(failureOf([&] { other.read(&byte, 1); }), "SerialPort::read: Port not open");
        QCOMPARE(failureOf([&] { other.write(&byte, 1); }), "SerialPort::write: Port not open");
        for (const QString &name : {QString("ttyNone"), QString("null"), m_device->portName()})
            QVERIFY(failureOf([&] { other.open(name); }).startsWith("SerialPort::open: CreateF"));

        m_port.close();
        other.open(m_device->portName());
        QVERIFY(other.isOpen());
    }

    void continuesALineAfterItsDeadline()
    {
        QString line;
        m_device->send("ID,1,");
        AWAIT(!m_port.readUntil(line, '\r', QDeadlineTimer(5)) && line == "ID,1,");
        m_device->send("2,\xE4\rnext");
        QVERIFY(m_port.readUntil(line, '\r'));
        QCOMPARE(line, "ID,1,2,ä\r");
    }

    void boundsALineThatDoesNotEnd()
    {
        m_device->send(QByteArray(3000, 'x') + '\r');
        QString line;
        QVERIFY(m_port.readUntil(line, '\r'));
        QCOMPARE(line, QString(SerialPort::MaxLineLength, 'x') + '\r');
    }

    void writesWhileAnotherThreadWaitsToRead()
    {
        auto reading = readInBackground();
        for (int count = 1; count <= 20; ++count) {
            QCOMPARE(m_port.write("TXP\r", 4), 4);
            AWAIT_EQUAL(m_device->received.size(), count);
        }
        m_device->send("OK\r");
        QCOMPARE(reading.get(), "OK\r");
    }

    void cancelAbortsOnlyTheReadInProgress()
    {
        auto reading = readInBackground();
        AWAIT((m_port.cancel(), isReady(reading)));
        QVERIFY(reading.get().startsWith("SerialPort::read: ReadFile: (1223)"));

        m_port.cancel();
        m_device->send("OK\r");
        QCOMPARE(readInBackground().get(), "OK\r");
    }

    void closeEndsAReadWhereverItIs()
    {
        for (int round = 0; round < 200; ++round) {
            auto reading = readInBackground();
            m_device->send("x");
            std::this_thread::sleep_for(round * 2us);
            m_port.close();
            QVERIFY(reading.get().startsWith("SerialPort::read: "));
            m_port.open(m_device->portName());
        }
    }

    void unpluggingIsAnErrorAndNoCancel()
    {
        auto reading = readInBackground();
        m_device.reset();
        const QString failure = reading.get();
        QVERIFY(failure.startsWith("SerialPort::read: ReadFile") && !failure.contains("1223"));
        QVERIFY(failureOf([&] { m_port.write("x", 1); }).startsWith("SerialPort::write: WriteF"));
    }

    void tellsReceiversFromVirtualPorts()
    {
        simulated::UsbBus bus;
        QVERIFY(UsbDeviceDiscoverer::getDevices().value().isEmpty());

        const simulated::SerialDevice receiver('\r');
        bus.plug(*m_device, simulated::zWaveBridge, 0);
        bus.plug(receiver, simulated::radioReceiver, 1);
        QCOMPARE(platform::virtualSerialPorts()->names, std::vector<std::string>{"ttyUSB0"});

        const auto found = UsbDeviceDiscoverer::getDevices().value();
        QCOMPARE(found.size(), 1);
        QCOMPARE(QStringList({found[0].portName, found[0].manufacturer, found[0].friendlyName,
                              found[0].serial}),
                 QStringList({"ttyUSB1", "Eldat", "Easywave", "0042"}));
        QVERIFY(platform::isSerialPortName("ttyUSB1") && !platform::isSerialPortName("any"));
        SerialPort().open(found[0].portName);
    }
};

QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serialport.moc"
