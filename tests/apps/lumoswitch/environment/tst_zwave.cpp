#include "environment/zwave/zcbtarget.h"
#include "support/desktop/waiting.h"
#include "support/devices/usbbus.h"
#include "support/logcapture.h"
#include "timers.h"

#include <QSignalSpy>
#include <QTest>

#include <termios.h>

namespace {

/// A driver whose time passes only when the test says so, and a box on ttyUSB0.
struct Home
{
    Home()
    {
        plugBox();
        QObject::connect(&driver, &ZCBDevice::commandResult, [this](int command, int status) {
            if (status != int(ZCBStatusCode::Starting))
                results += QString("%1:%2 ").arg(command).arg(status);
        });
    }

    void plugBox() { bus.plug(box.emplace(), simulated::zWaveBridge); }

    void connectBox()
    {
        driver.findDevices();
        AWAIT(!driver.isSeeking());
        driver.load("any");
        AWAIT(driver.isConnected());
        box->received.clear();
        results.clear();
    }

    void pass(int milliseconds) { tick(countdown, milliseconds / 200); }
    void awaitIdle() { AWAIT(!countdown->isActive()); }
    /// The strike is repeated, as in the program, in case the worker had not begun to read.
    void timeOut() { AWAIT((pass(35000), results.contains(":2 "))); }
    QByteArray heard() const { return box->received.join(); }

    LogCapture log;
    simulated::UsbBus bus;
    std::optional<simulated::ZWaveBox> box;
    QString results; ///< "command:status " for each
    ZCBDevice driver;
    QTimer *countdown = held(driver.findChild<QTimer *>("countdown"));
    QTimer *awake = held(driver.findChild<QTimer *>("awake"));
};

} // namespace

class TestZWave : public QObject
{
    Q_OBJECT

private slots:
    void findsTheBoxAmongOtherPorts()
    {
        Home home;
        const simulated::SerialDevice silent('\n');
        const simulated::SerialDevice receiver('\n');
        home.bus.plug(silent, simulated::zWaveBridge, 1);
        home.bus.plug(receiver, simulated::radioReceiver, 2);
        home.box->splitsAnswers = true;
        const QSignalSpy progress(&home.driver, &ZCBDevice::discoveryProgress);
        const QSignalSpy made(&home.driver, &ZCBDevice::connectionMade);

        home.driver.findDevices();
        home.driver.findDevices();
        AWAIT_EQUAL(silent.received.join(), "\nID?\n");
        home.timeOut();
        QVERIFY(!home.driver.isSeeking() && !home.driver.isConnected());
        QCOMPARE(QList<QVariantList>(progress), QList<QVariantList>({{2}, {1}, {0}}));
        QCOMPARE(home.driver.knownDevices(), QStringList({"any", "ttyUSB0"}));
        QVERIFY(receiver.received.isEmpty());

        home.driver.load("ttyUSB0");
        AWAIT(home.driver.isConnected());
        QCOMPARE(made.value(0), QVariantList({"ttyUSB0", "ZCB1234"}));
        const termios line = home.box->lineSettings();
        QCOMPARE(cfgetospeed(&line), speed_t(B9600));
    }

    void marksAWantedPortThatHasNoBox()
    {
        Home home;
        home.connectBox();
        const QSignalSpy loaded(&home.driver, &ZCBDevice::loaded);
        home.driver.load("COM9");
        home.driver.load("COM9(*)");
        QCOMPARE(home.driver.knownDevices(), QStringList({"any", "ttyUSB0", "COM9(*)"}));
        QCOMPARE(QList<QVariantList>(loaded), QList<QVariantList>({{2}, {2}}));

        home.driver.sendSignal(5, true, true);
        AWAIT_EQUAL(home.results, "2:5 ");
    }

    void writesEachCommandInTurn()
    {
        Home home;
        home.connectBox();
        const QSignalSpy added(&home.driver, &ZCBDevice::tryToAddDevice);
        ZCBTarget target;
        target.setDevice(&home.driver);
        target.load(QVariantMap{{"groupNumber", 5}, {"useAssociation", true}});

        target.single();
        target.single();
        home.driver.sendSignal(12, false, false);
        home.driver.addDevice(7);
        home.driver.addDevice(65);
        home.driver.removeDevice(64);
        home.driver.includeStick();
        home.driver.excludeStick();
        home.driver.wakeupCommand();
        home.awaitIdle();
        QCOMPARE(home.heard(), "GROUP 05=1\nGROUP 05=0\nSET 12=0\nA_SET 07\nA_RESET 64\n"
                               "INCLUDE\nINCLUDE\nWAKEUP\n");
        QCOMPARE(home.results, "4:1 4:8 5:1 6:1 7:1 8:1 ");
        QCOMPARE(QList<QVariantList>(added), QList<QVariantList>{{7}});

        home.box->received.clear();
        home.awake->stop();
        target.single();
        AWAIT_EQUAL(home.heard(), "\nGROUP 05=1\n");
    }

    void tellsAFullGroupFromNothingDetected()
    {
        Home home;
        home.connectBox();
        home.box->mute = true;
        for (const int waited : {10000, 30000}) {
            home.box->received.clear();
            home.driver.addDevice(7);
            AWAIT_EQUAL(home.heard(), "A_SET 07\n");
            QVERIFY(home.driver.isControlling());
            home.pass(waited);
            home.box->send("ERROR\n");
            home.awaitIdle();
        }
        QCOMPARE(home.results, "4:3 4:4 ");
    }

    void aLateAnswerIsNotTakenForTheNextOne()
    {
        Home home;
        home.connectBox();
        home.box->mute = true;
        home.driver.includeStick();
        AWAIT_EQUAL(home.heard(), "INCLUDE\n");
        home.timeOut();
        QVERIFY(home.results.endsWith("6:2 ") && !home.driver.isControlling());

        home.results.clear();
        home.box->send("ERROR\n");
        home.box->mute = false;
        home.awake->stop();
        home.driver.addDevice(7);
        AWAIT_EQUAL(home.results, "4:1 ");
    }

    void aConnectWithoutAnAnswerFails_data()
    {
        QTest::addColumn<bool>("mute");
        QTest::newRow("mute") << true;
        QTest::newRow("empty line") << false;
    }
    void aConnectWithoutAnAnswerFails()
    {
        QFETCH(bool, mute);
        Home home;
        home.connectBox();
        home.box->mute = mute;
        home.box->nonsense = "\n";
        home.driver.load("any");
        AWAIT_EQUAL(home.heard(), "\nID?\n");
        if (mute)
            home.timeOut();
        home.awaitIdle();
        QVERIFY(!home.results.isEmpty() && !home.results.contains("3:1"));
        QVERIFY(!home.driver.isConnected());
    }

    void worksAgainAfterBeingUnpluggedInMidCommand()
    {
        Home home;
        home.connectBox();
        home.box->mute = true;
        home.driver.wakeupCommand();
        AWAIT_EQUAL(home.heard(), "WAKEUP\n");
        home.bus.unplug();
        home.box.reset();
        AWAIT_EQUAL(home.results, "8:7 ");
        QVERIFY(!home.driver.isConnected());

        ZCBTarget lamp;
        lamp.setDevice(&home.driver);
        lamp.load(QVariantMap{{"groupNumber", 5}, {"useAssociation", true}});
        lamp.single();
        AWAIT_EQUAL(home.results, "8:7 3:7 2:5 ");

        // The lamp has not come on, so that is still what its user wants.
        home.plugBox();
        lamp.single();
        AWAIT_EQUAL(home.heard(), "\nID?\nGROUP 05=1\n");
        QVERIFY(home.driver.isConnected());
    }

    void stopsAtAnyMoment()
    {
        for (int delay = 0; delay < 400; delay += 130) {
            Home home;
            home.box->mute = true;
            home.driver.findDevices();
            QTest::qWait(delay);
            home.driver.close();
            AWAIT(!home.driver.isSeeking());

            home.driver.findDevices();
            QTest::qWait(delay);
        }
    }
};

QTEST_GUILESS_MAIN(TestZWave)
#include "tst_zwave.moc"
