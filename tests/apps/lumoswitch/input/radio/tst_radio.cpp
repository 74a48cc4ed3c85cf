#include "environment/radio/eldatdeviceactuatortarget.h"
#include "input/radio/eldatbuttonset.h"
#include "input/radio/eldatprotocol.h"
#include "input/radio/regainschedule.h"
#include "input/serialport.h"
#include "support/desktop/waiting.h"
#include "support/devices/radioreceiver.h"
#include "support/devices/usbbus.h"
#include "support/logcapture.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using Message = EldatDevice::Message;

namespace {

constexpr auto patience = std::chrono::milliseconds(desktop::patienceMs);
constexpr uint keyC = 0x12 * 4 + 2;

class ButtonOnDrivenTime : public EldatButton
{
public:
    qint64 time = 0;

protected:
    qint64 now() const override { return time; }
};

QString lastStatus(const QSignalSpy &statuses)
{
    return statuses.last().at(1).toString();
}

/// Opens a receiver, and waits for the outcome of its identification.
bool opens(EldatDevice &device, const QString &target)
{
    const QSignalSpy statuses(&device, &EldatDevice::status);
    const auto outcome = [&] {
        return !statuses.isEmpty() && statuses.last().at(0) != EldatDevice::StatusClosed;
    };
    return device.openDevice(target) && desktop::becomesTrue(outcome) && device.isConnected();
}

} // namespace

class TestRadio : public QObject
{
    Q_OBJECT

    struct Setup
    {
        LogCapture log;
        simulated::UsbBus bus;
        std::optional<simulated::RadioReceiver> receiver{std::in_place};
        EldatDevice device;
        ButtonSet buttons;
        EldatButtonSet radio;

        explicit Setup(std::chrono::milliseconds replyTimeout = patience,
                       std::chrono::milliseconds regainInterval = 2s)
            : device(nullptr, replyTimeout, regainInterval)
        {
            bus.plug(receiver->device(), simulated::radioReceiver);
            radio.setParentSet(&buttons);
            radio.setDevice(&device);
            device.findDevices();
            opens(device, "any");
        }

        bool pollUntil(const std::function<bool()> &condition)
        {
            return desktop::becomesTrue([&] { return radio.refresh(), condition(); });
        }
    };

private slots:
    void readsLines_data()
    {
        QTest::addColumn<QString>("meaning");
        QTest::newRow("REC,1A2B3C,A") << "4 0 1a2b3c A";
        QTest::newRow("REC,ffffffff,D\tOK") << "4 0 ffffffff D";
        QTest::newRow("GETP,14\tOK") << "1 14 0";
        QTest::newRow("RDP,10,ff") << "2 10 ff";
        QTest::newRow("OK") << "5 0 0";
        QTest::newRow("ERROR") << "6 0 0";
        QTest::newRow("GETP,4\tBUSY") << "6 0 0";
        for (const char *nonsense :
             {"", "REC,123", "REC,12,", "REC,12,E", "REC,12,a", "REC,x?,A", "ID,1,2", "HELLO"})
            QTest::newRow(nonsense) << "dropped";
    }

    void readsLines()
    {
        const LogCapture log;
        const auto message = EldatDevice::Protocol::parse(QTest::currentDataTag());
        const QString meaning =
            !message ? "dropped"
                     : QString::asprintf("%d %d %x %c", message->type, message->position,
                                         message->value, message->key ? message->key : ' ')
                           .trimmed();
        QTEST(meaning, "meaning");
    }

    void opensTheChosenReceiver()
    {
        Setup setup;
        EldatDevice &device = setup.device;
        QCOMPARE(QStringList({device.port(), device.name(), device.serial(), device.revision()}),
                 QStringList({"ttyUSB0", "Easywave", "0042", "2a"}));
        QCOMPARE(device.positions(), 4);

        simulated::RadioReceiver second;
        second.hold("12,C"); // A telegram is not taken for a reply.
        setup.bus.plug(second.device(), simulated::radioReceiver, 7);
        device.findDevices();
        QVERIFY(opens(device, "ttyUSB7"));
        QCOMPARE(device.port() + ' ' + device.revision(), "ttyUSB7 2a");

        const QSignalSpy statuses(&device, &EldatDevice::status);
        QVERIFY(!device.openDevice("ttyUSB9"));
        QCOMPARE(lastStatus(statuses), "Requested device not found.");
        for (const auto &[target, index] : {std::pair{"ttyUSB9", 3}, {"ttyUSB9", 3}, {"any", 0}})
            QCOMPARE(device.getNameIndex(target), index);
        QCOMPARE(device.foundDevicePorts(),
                 QStringList({"Any", "ttyUSB0", "ttyUSB7", "ttyUSB9(*)"}));
    }

    void reportsAMuteOrMissingReceiver()
    {
        const LogCapture log;
        simulated::UsbBus bus;
        EldatDevice device(nullptr, 10ms);
        const QSignalSpy statuses(&device, &EldatDevice::status);
        device.findDevices();
        QVERIFY(!device.openDevice("any"));
        QCOMPARE(lastStatus(statuses), "No devices");

        simulated::RadioReceiver receiver;
        receiver.setMute(true);
        bus.plug(receiver.device(), simulated::radioReceiver);
        device.findDevices();
        QVERIFY(!opens(device, "any"));
        QCOMPARE(lastStatus(statuses), "Device not found");
        QCOMPARE(receiver.received().count("ID?\r"), 10);
    }

    void closingEndsTheTriesOfAMuteReceiverAtOnce()
    {
        const LogCapture log;
        simulated::UsbBus bus;
        simulated::RadioReceiver receiver;
        receiver.setMute(true);
        bus.plug(receiver.device(), simulated::radioReceiver);
        EldatDevice device(nullptr, patience);
        const QSignalSpy statuses(&device, &EldatDevice::status);
        device.findDevices();
        QVERIFY(device.openDevice("any"));
        AWAIT_EQUAL(receiver.received().count("ID?\r"), 1);

        device.close();
        QCoreApplication::processEvents();
        QVERIFY(!log.contains("Read timed out")); // The try was cut short, not waited out.
        QCOMPARE(statuses.count(), 0);
        QCOMPARE(receiver.received().count("ID?\r"), 1);
    }

    void aNewKeyBecomesAButtonOnlyWhenAccepted()
    {
        Setup setup;
        setup.receiver->tap("12,C");
        QVERIFY(setup.pollUntil([&] { return setup.log.contains("mapKey: 74"); }));
        QVERIFY(!setup.buttons.get(0));

        setup.buttons.setAcceptNewButtons(true);
        setup.buttons.setRepeatDelay(700);
        setup.receiver->send(QByteArray(5000, 'x') + "\rREC,12,C\r");
        QVERIFY(setup.pollUntil([&] { return setup.radio.get(keyC); }));
        QCOMPARE(setup.buttons.get(0), setup.radio.get(keyC));
        QCOMPARE(setup.buttons.get(0)->repeatDelay(), 700u);
        QCOMPARE(setup.buttons.get(0)->pressCount(), 1u);
    }

    void aHeldKeyRepeatsUntilItsTelegramsStop()
    {
        const LogCapture log;
        ButtonOnDrivenTime button;
        button.setRepeatDelay(500);
        QStringList events;
        connect(&button, &Button::buttonEvent, [&](const ButtonEvent *event) {
            events << (event->type() == ButtonEvent::TypePressed ? "down " : "up ")
                          + QString::number(button.time);
        });
        for (; button.time < 2000; button.time += 25) {
            if (button.time % 100 == 0 && button.time <= 700)
                button.incoming({});
            button.refresh();
        }
        QCOMPARE(events, QStringList({"down 0", "up 525", "down 525", "up 900"}));
    }

    void aNewButtonTakesNothingFromARemovedOne()
    {
        Setup setup;
        const QVariantMap stored{{"identifier", 0}, {"eldatButton", true}, {"serial", keyC}};
        const QVariantMap root{{"buttons", QVariantList{stored}}};
        setup.radio.load(root);
        QVERIFY(setup.buttons.remove(setup.radio.get(keyC)));
        QVERIFY(!setup.radio.get(keyC));

        setup.buttons.add(nullptr, true);
        const QVariantList saved = setup.radio.save(root).toMap()["buttons"].toList();
        QVERIFY(!saved.value(0).toMap().contains("eldatButton"));
    }

    void aBurstNeitherLosesNorDelaysATelegram()
    {
        Setup setup;
        setup.buttons.setAcceptNewButtons(true);
        EldatDeviceActuatorTarget target;
        target.setDevice(&setup.device);
        target.load(QVariantMap{{"position", 3}, {"key", ""}});
        target.single();
        target.setProperty("key", "B");
        target.single();
        AWAIT_EQUAL(setup.receiver->received().mid(2),
                    QVector<QByteArray>(10, "TXP,03,B\r").toList());

        setup.receiver->send("REC,12,");
        Message acknowledgement;
        setup.device.read(acknowledgement);
        setup.device.write({Message::Transmit}, 0); // suspends the reader in mid-line
        setup.receiver->send("C\rEND\r");
        AWAIT(setup.log.contains("Unknown message: END"));
        setup.radio.refresh();
        QVERIFY(setup.radio.get(keyC));
    }

    void aPulledReceiverLetsGoAndIsTakenBackWhenPluggedIn()
    {
        Setup setup;
        setup.buttons.setAcceptNewButtons(true);
        setup.receiver->hold("12,C");
        QVERIFY(setup.pollUntil([&] { return setup.radio.isHolding(); }));

        setup.receiver->send("REC,1");
        setup.receiver.reset();
        setup.bus.unplug();
        setup.device.write({Message::Transmit, 1, 'A'}, 10);
        QVERIFY(setup.pollUntil(
            [&] { return !setup.device.isConnected() && !setup.radio.isHolding(); }));
        QVERIFY(!setup.buttons.get(0)->isPressed());

        // The user is told once; looking again every few seconds leaves the log and the row alone.
        const QSignalSpy statuses(&setup.device, &EldatDevice::status);
        AWAIT(setup.log.contains("Device not found"));
        QTest::qWait(5000);
        QCOMPARE(setup.log.text().count("Device not found"), 1);
        QVERIFY(statuses.size() <= 2);

        setup.receiver.emplace();
        setup.bus.plug(setup.receiver->device(), simulated::radioReceiver);
        QVERIFY(setup.pollUntil([&] { return setup.device.isConnected(); }));
        setup.receiver->tap("12,C");
        QVERIFY(setup.pollUntil([&] { return setup.buttons.get(0)->isPressed(); }));
    }

    void aReceiverThatComesBackUnusableIsToldOfOnce_data()
    {
        QTest::addColumn<QString>("told"); // by the first try
        QTest::newRow("mute") << "Device not found";
        QTest::newRow("busy") << "Exception, Device not found";
        QTest::newRow("on another port") << "Requested device not found.";
    }

    void aReceiverThatComesBackUnusableIsToldOfOnce()
    {
        const QString trouble = QTest::currentDataTag();
        Setup setup(100ms, 20ms);
        QVERIFY(opens(setup.device, "ttyUSB0"));
        setup.buttons.setAcceptNewButtons(true);
        setup.receiver->tap("12,C");
        QVERIFY(setup.pollUntil([&] { return setup.radio.get(keyC); }));
        setup.receiver.reset();
        setup.bus.unplug();
        QVERIFY(setup.pollUntil([&] { return !setup.device.isConnected(); }));
        AWAIT(setup.log.contains("Device not found"));

        const QSignalSpy statuses(&setup.device, &EldatDevice::status);
        setup.receiver.emplace();
        setup.receiver->setMute(trouble == "mute");
        SerialPort otherProgram;
        if (trouble == "busy")
            otherProgram.open(setup.receiver->device().portName());
        const int number = trouble == "on another port" ? 1 : 0;
        setup.bus.plug(setup.receiver->device(), simulated::radioReceiver, number);
        QFETCH(QString, told);
        const auto messages = [&] {
            QStringList messages;
            for (const QList<QVariant> &status : statuses)
                messages << status.at(1).toString();
            return messages.join(", ");
        };
        AWAIT_EQUAL(messages(), told);

        // Tries that fail in the same way leave the log, the row and the list of ports alone.
        const int toldStatuses = statuses.size();
        const QSignalSpy lists(&setup.device, &EldatDevice::notifyFoundDevices);
        const int toldLength = setup.log.text().size();
        const auto since = [&] { return setup.log.text().mid(toldLength); };
        if (trouble == "mute")
            AWAIT(setup.receiver->received().count("ID?\r") >= 40);
        QTest::qWait(1000); // Silence is nothing to wait for: this is time for several tries.
        QCOMPARE(since(), QString());
        QCOMPARE(statuses.size(), toldStatuses);
        QCOMPARE(lists.size(), 0);

        setup.receiver.reset();
        setup.bus.unplug(number);
        AWAIT(since().contains("Device not found"));
        otherProgram.close();
        setup.receiver.emplace();
        setup.bus.plug(setup.receiver->device(), simulated::radioReceiver);
        QVERIFY(setup.pollUntil([&] { return setup.device.isConnected(); }));
        setup.receiver->tap("12,C");
        QVERIFY(setup.pollUntil([&] { return setup.buttons.get(0)->isPressed(); }));
    }

    void aLostReceiverIsTriedLessOftenWhileItFailsTheSameWay_data()
    {
        // A try's outcome: M mute, B busy port, W wrong port, O opened; A is a look that found
        // none. "*" marks a try whose receivers differ from the last one's. Each gives the ticks
        // waited for it, and "+" when it was news to the user.
        QTest::addColumn<QString>("tries");
        QTest::addColumn<QString>("told");
        QTest::newRow("mute, up to a minute apart") << "M M M M M M M M M"
                                                    << "1+ 1- 2- 4- 8- 16- 30- 30- 30-";
        QTest::newRow("each change, once") << "B B B W W M B"
                                           << "1+ 1- 2- 4+ 1- 2+ 1+";
        QTest::newRow("opened, then lost") << "M M M O M"
                                           << "1+ 1- 2- 4+ 1+";
        QTest::newRow("none, looked for at every tick") << "A A A M M"
                                                        << "1+ 1- 1- 1+ 1-";
        QTest::newRow("unplugged and plugged in again") << "M M M A A M"
                                                        << "1+ 1- 2- 1+ 1- 1+";
        QTest::newRow("on another port, at once") << "W W W *W *O"
                                                  << "1+ 1- 2- 1- 1+";
    }

    void aLostReceiverIsTriedLessOftenWhileItFailsTheSameWay()
    {
        using Outcome = RegainSchedule::Outcome;
        const QHash<QChar, Outcome> outcomes{{'M', Outcome::Mute},
                                             {'B', Outcome::PortUnavailable},
                                             {'W', Outcome::WrongPort},
                                             {'O', Outcome::Opened},
                                             {'A', Outcome::Absent}};
        QFETCH(QString, tries);
        RegainSchedule schedule;
        QStringList told;
        for (const QString &attempt : tries.split(' ')) {
            const Outcome outcome = outcomes.value(attempt.back());
            int ticks = 1;
            while (outcome != Outcome::Absent && !schedule.isDue(attempt.startsWith('*'))
                   && ticks < 100)
                ++ticks;
            told << QString::number(ticks) + (schedule.record(outcome) ? '+' : '-');
        }
        QTEST(told.join(' '), "told");
    }

    void opensTransmitsAndClosesUnderTraffic()
    {
        Setup setup;
        setup.receiver->hold("12,C");
        for (int round = 0; round < 50; ++round) {
            QVERIFY(opens(setup.device, "any"));
            setup.radio.refresh();
            Message positions{Message::GetPositions};
            setup.device.request(positions);
            setup.device.write({Message::Transmit, 1, 'A'}, round % 3);
            setup.radio.refresh();
            setup.device.close();
        }
    }
};

QTEST_GUILESS_MAIN(TestRadio)
#include "tst_radio.moc"
