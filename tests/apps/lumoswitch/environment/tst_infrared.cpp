#include "environment/irtrans/irtranscontroller.h"
#include "support/desktop/waiting.h"
#include "support/devices/simulatedtransmitter.h"
#include "support/logcapture.h"
#include "timers.h"

#include <QSignalSpy>
#include <QTest>

namespace {

struct Driver : IrTransController
{
    Driver()
    {
        connect(this, &IrTransController::dataRead, [this](const QString &data) { heard += data; });
    }

    void find(int count = 1)
    {
        findDevices();
        AWAIT_EQUAL(devices().size(), count);
    }

    void letConnectionsIdle()
    {
        for (const auto *connection : findChildren<IrTransConnection *>())
            tick(connection->findChild<QTimer *>({}, Qt::FindDirectChildrenOnly));
    }

    LogCapture log;
    QSignalSpy discovered{this, &IrTransController::deviceDiscovered};
    QString heard;
};

} // namespace

class TestInfrared : public QObject
{
    Q_OBJECT

private slots:
    void findsNetworkTransmittersAmongOtherDatagrams()
    {
        const simulated::Transmitter first(0x56);
        simulated::Transmitter second(21);
        Driver driver;
        driver.find(2);
        QVERIFY(!driver.useServer());
        QVERIFY(driver.discovered.contains({"10.77.0.86", "00-50-c2-12-34-56", false}));

        driver.find(2);
        driver.sendCode(second.mac(), "1A2B");
        driver.sendCode(second.mac(), "3C4D");
        AWAIT_EQUAL(second.received, QByteArrayList({"Asndhex H1A2B\r", "Asndhex H3C4D\r"}));
        QVERIFY(first.received.isEmpty());
    }

    void triesATakenPortOnlyOnce()
    {
        QUdpSocket squatter;
        QVERIFY(squatter.bind(21000));
        Driver driver;
        for (int searches = 1; searches <= 2; ++searches) {
            driver.findDevices();
            AWAIT_EQUAL(driver.log.text().count("Seeking IRDB devices"), searches);
        }
        QCOMPARE(driver.log.text().count("ERROR: failed to bind to port 21000"), 1);
    }

    void readsTheServersList_data()
    {
        QTest::addColumn<QByteArray>("ending");
        QTest::newRow("line feed") << QByteArray("\n");
        QTest::newRow("both") << QByteArray("\r\n");
        QTest::newRow("none") << QByteArray();
    }
    void readsTheServersList()
    {
        QFETCH(QByteArray, ending);
        simulated::IrTransServer server;
        server.splitsAnswers = true;
        server.deviceList = "A DEVICELIST B,x y 0011 usb,short,x y 0022 usb,x y 0033 192.168.0.9";
        server.deviceList += ending;
        Driver driver;
        driver.find(2);
        QVERIFY(driver.useServer());
        QCOMPARE(QList<QVariantList>(driver.discovered),
                 QList<QVariantList>({{"usb", "0011", true}, {"192.168.0.9", "0033", true}}));
    }

    void logsAListThatIsNone()
    {
        simulated::IrTransServer server;
        Driver driver;
        for (const auto &[text, complaint] :
             {std::pair{"\xFF\xFE,x y 0011 usb\n", "Error: malformed first token"},
              std::pair{"A RESULT B,x y 0011 usb\n", "Error: not response to device list"}}) {
            server.nonsense = text;
            driver.findDevices();
            AWAIT(driver.log.contains(complaint));
            QVERIFY(driver.devices().isEmpty());
        }
    }

    void sendsThroughTheServerAlsoAfterIdling_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("on USB") << QByteArray("usb0");
        QTest::newRow("out of reach") << QByteArray("192.168.0.9");
    }
    void sendsThroughTheServerAlsoAfterIdling()
    {
        QFETCH(QByteArray, address);
        simulated::IrTransServer server;
        server.deviceList = "A DEVICELIST B,x y 0011 " + address + '\n';
        Driver driver;
        driver.find();
        server.received.clear();

        driver.sendCode("unknown", "00");
        driver.sendCode("0011", "00\rAlearn");
        driver.sendCode("0011", "00\nAlearn");
        driver.sendCode("localHost", "01");
        AWAIT_EQUAL(driver.heard, "**00018 RESULT OK\n");

        driver.letConnectionsIdle();
        AWAIT(!server.hasClient());
        driver.sendCode("0011", "02");
        AWAIT_EQUAL(server.received, QByteArrayList({"Asndhex H01\r", "Asndhex H02\r"}));
    }

    void reachesATransmitterThatHasBeenAway()
    {
        std::optional<simulated::Transmitter> transmitter(std::in_place);
        const QString mac = transmitter->mac();
        Driver driver;
        driver.find();

        transmitter.reset();
        driver.enterLearningMode(mac);
        AWAIT(driver.log.contains("Cannot reach the transmitter at 10.77.0.20"));
        driver.exitLearningMode();

        transmitter.emplace();
        driver.sendCode(mac, "01");
        AWAIT_EQUAL(transmitter->received, QByteArrayList{"Asndhex H01\r"});
    }

    void learningHoldsTheConnectionUntilItGivesUp()
    {
        simulated::Transmitter transmitter;
        transmitter.remoteControlCode.clear();
        Driver driver;
        driver.find();
        driver.enterLearningMode("unknown");
        QVERIFY(!driver.inLearningMode());

        driver.enterLearningMode(transmitter.mac());
        QTimer *learnTimer = held(driver.findChild<QTimer *>("learnTimer"));
        AWAIT_EQUAL(transmitter.received, QByteArrayList{"Alearn\r"});
        driver.letConnectionsIdle();
        QCOMPARE(driver.findChild<IrTransDevice *>()->findChild<QTcpSocket *>()->state(),
                 QAbstractSocket::ConnectedState);

        tick(learnTimer, 19);
        QVERIFY(driver.inLearningMode());
        tick(learnTimer);
        QVERIFY(!driver.inLearningMode());
        QCOMPARE(driver.timerCount(), 0);
        driver.letConnectionsIdle();
        AWAIT(!transmitter.hasClient());
    }

    void takesALearntCodeOnlyFromAWholeLine()
    {
        IrTransProtocol::LearntCodeReader reader;
        for (const char *piece : {"1 RESULT OK\n", "2 LEARN\r\n", "3 LEA", "RN 1A2B", "3C4D"})
            QVERIFY(!reader.feed(piece));
        QCOMPARE(reader.feed("\r\n").value_or(""), "1A2B3C4D");
    }

    void aSearchEndsLearning()
    {
        const simulated::Transmitter transmitter;
        Driver driver;
        driver.find();
        driver.enterLearningMode(transmitter.mac());
        AWAIT_EQUAL(driver.heard, "**00023 LEARN 1A2B3C4D\r");
        driver.findDevices();
        QVERIFY(!driver.inLearningMode());
        driver.exitLearningMode();
    }
};

QTEST_GUILESS_MAIN(TestInfrared)
#include "tst_infrared.moc"
