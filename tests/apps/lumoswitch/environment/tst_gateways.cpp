#include "environment/telldus/livedeviceactuatortarget.h"
#include "environment/telldus/offline433deviceactuatortarget.h"
#include "support/desktop/waiting.h"
#include "support/devices/homenetwork.h"
#include "support/devices/simulatedgateway.h"
#include "support/logcapture.h"
#include "timers.h"

#include <QSignalSpy>
#include <QTest>

namespace {

/// A controller that has found one gateway.
struct Home
{
    Home()
    {
        controller.findDevices();
        AWAIT(controller.gateways().size() == 1);
    }

    void logIn()
    {
        controller.loadGateway(mac, QVariantMap{{"token", gateway.accessToken}});
        AWAIT(!done.isEmpty());
        controller.discoverLiveDevices(mac);
        AWAIT(!controller.getLiveDevices(mac).value<QObjectList>().isEmpty());
        gateway.received.clear();
    }

    /// Waits until the gateway has had a request, and its answer or time-out has been dealt with.
    void finishRequest()
    {
        AWAIT(!gateway.received.isEmpty());
        if (gateway.mute)
            tick(controller.findChild<GatewayRequest *>()->findChild<QTimer *>());
        AWAIT(!controller.findChild<GatewayRequest *>());
        lastRequest = std::exchange(gateway.received, {}).join('|');
    }

    void aim(TelldusTarget &target, QVariantMap settings)
    {
        settings["gateway"] = mac;
        target.load(settings);
        target.setDevice(&controller);
    }

    LogCapture log;
    simulated::Gateway gateway;
    const QString mac = gateway.mac();
    TelldusController controller;
    QSignalSpy needed{&controller, &TelldusController::needsAuthentication};
    QSignalSpy manual{&controller, &TelldusController::manualAuthenticate};
    QSignalSpy failed{&controller, &TelldusController::authenticationFailed};
    QSignalSpy done{&controller, &TelldusController::authenticationDone};
    QByteArray lastRequest;
};

void addFaults()
{
    QTest::addColumn<QByteArray>("nonsense");
    QTest::newRow("mute") << QByteArray();
    QTest::newRow("refusal") << QByteArray(R"({"error":"no, token=secret-request is unknown"})");
    QTest::newRow("endless") << QByteArray(5 << 20, 'x');
}

void applyFault(simulated::Gateway &gateway)
{
    QFETCH(QByteArray, nonsense);
    gateway.mute = nonsense.isEmpty();
    gateway.nonsense = nonsense;
}

void cure(simulated::Gateway &gateway)
{
    gateway.mute = false;
    gateway.nonsense.reset();
}

} // namespace

class TestGateways : public QObject
{
    Q_OBJECT

private slots:
    void findsASlowerSecondGatewayToo()
    {
        Home home;
        simulated::Gateway slow(11);
        slow.searchDelayMs = 100;
        const QSignalSpy added(&home.controller, &TelldusController::gatewayAdded);

        home.controller.findDevices();
        QVERIFY(home.controller.gateways().isEmpty());
        AWAIT_EQUAL(added.size(), 2);
        QVERIFY(added.contains({"TellStickNet", "AC:CA:54:00:00:10", "10.77.0.10"}));
        QVERIFY(added.contains({"TellStickNet", "AC:CA:54:00:00:11", "10.77.0.11"}));
        QVERIFY(!TelldusProtocol::parseAnnouncement("no colon"));
    }

    void anUnansweredSearchFreesItsSocket()
    {
        const LogCapture log;
        simulated::HomeNetwork::attach(10, [](auto &) {});
        TelldusController controller;
        controller.findDevices();
        QPointer<QObject> sender = controller.findChild<DeviceDiscoverySocketFull *>();
        QVERIFY(sender);
        tick(sender->findChild<QTimer *>());
        AWAIT(!sender);
        controller.findDevices();
    }

    void authorisesWithAnswersThatComeInPieces()
    {
        Home home;
        home.gateway.splitsAnswers = true;
        home.controller.loadGateway(home.mac, QVariantMap{{"token", "secret-expired"}});
        home.finishRequest();
        QCOMPARE(home.needed.size(), 1);

        home.controller.startAuthentication(home.mac);
        home.finishRequest();
        QCOMPARE(home.lastRequest, "PUT /api/token app=%22Sorvane%20Switch%22");
        QCOMPARE(home.manual.value(0), QVariantList({home.mac, home.gateway.approvalUrl}));

        home.controller.finishAuthentication(home.mac);
        home.finishRequest();
        QCOMPARE(home.failed.value(0), QVariantList({home.mac, "Not approved"}));

        home.gateway.approve();
        home.controller.finishAuthentication(home.mac);
        home.finishRequest();
        QCOMPARE(home.done.value(0), QVariantList({home.mac, "secret-access-1"}));
        QVERIFY(home.log.contains("failed to refresh token") && !home.log.contains("secret"));
    }

    void aFailedAuthorisationIsReported_data()
    {
        addFaults();
        QTest::newRow("cut short") << QByteArray("{\"token\": \"secret-new");
    }
    void aFailedAuthorisationIsReported()
    {
        Home home;
        applyFault(home.gateway);
        home.controller.startAuthentication(home.mac);
        home.finishRequest();
        home.controller.finishAuthentication(home.mac);
        home.finishRequest();
        QCOMPARE(home.failed.size(), 2);
        QVERIFY(!home.failed[0][1].toString().contains("secret"));

        home.controller.loadGateway(home.mac, {});
        home.finishRequest();
        QCOMPARE(home.needed.size(), 2);
        QVERIFY(home.done.isEmpty() && !home.log.contains("secret"));
    }

    void aGatewayThatWasMuteAtFirstIsAskedAgain()
    {
        Home home;
        QTimer *retry = held(home.controller.findChild<QTimer *>("retryTimer"));
        const auto goUnansweredOnce = [&](const std::function<void()> &ask) {
            home.gateway.mute = true;
            ask();
            home.finishRequest();
            cure(home.gateway);
            tick(retry);
            home.finishRequest();
        };
        const QVariantMap record{{"token", home.gateway.accessToken}};

        goUnansweredOnce([&] { home.controller.loadGateway(home.mac, record); });
        QCOMPARE(home.done.size(), 1);
        goUnansweredOnce([&] { home.controller.discoverLiveDevices(home.mac); });
        QVERIFY(!home.controller.getGateway(home.mac)->devices().isEmpty());
        QVERIFY(!retry->isActive());
    }

    void switchesListedDevices()
    {
        Home home;
        home.gateway.lampIsOn = true;
        home.logIn();
        LiveDeviceActuatorTarget lamp;
        home.aim(lamp, {{"id", 1}, {"deviceName", "Lamp"}});
        const auto send = [&](int command) {
            command ? lamp.sendDirectCommand(command) : lamp.single();
            home.finishRequest();
            return home.lastRequest.mid(sizeof "GET /api/device");
        };
        QCOMPARE(send(0), "turnOff?id=1");
        QCOMPARE(send(TelldusProtocol::TurnOff), "turnOff?id=1");
        QCOMPARE(send(TelldusProtocol::Learn), "learn?id=1");
        QCOMPARE(send(0), "turnOn?id=1");

        lamp.sendDirectCommand(8);
        QVERIFY(home.log.contains("Error: unkown command 8"));
        home.aim(lamp, {{"id", 1}, {"deviceName", "Renamed"}});
        lamp.single();
        home.aim(lamp, {{"id", 2}, {"deviceName", "Door bell"}});
        QCOMPARE(send(0), "bell?id=2");
    }

    void aFailedCommandLeavesTheState_data() { addFaults(); }
    void aFailedCommandLeavesTheState()
    {
        Home home;
        home.logIn();
        LiveDeviceActuatorTarget lamp;
        home.aim(lamp, {{"id", 1}, {"deviceName", "Lamp"}});
        applyFault(home.gateway);
        lamp.single();
        home.finishRequest();
        QVERIFY(home.log.contains("Command 1 for device 1 failed"));

        cure(home.gateway);
        lamp.single();
        home.finishRequest();
        QVERIFY(home.gateway.lampIsOn);
    }

    void aNewSearchAbandonsOpenRequests()
    {
        Home home;
        home.gateway.mute = true;
        home.controller.startAuthentication(home.mac);
        AWAIT(!home.gateway.received.isEmpty());
        home.controller.findDevices();
        AWAIT(home.controller.gateways().size() == 1);
        QVERIFY(home.failed.isEmpty());
        home.controller.startAuthentication(home.mac);
    }

    void sendsRawCommands_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("methods");
        const QStringList toggling{"1", "20", "2"};
        QTest::newRow("codeswitch") << "a:codeswitch5:house1:A4:uniti10s" << toggling;
        QTest::newRow("selflearning") << "c:selflearning5:housei1as4:uniti10s" << toggling;
        QTest::newRow("bell") << "4:bell5:house1:A" << QStringList{"4", "20", "4"};
    }
    void sendsRawCommands()
    {
        Home home;
        Offline433DeviceActuatorTarget target;
        const QVariantMap settings{{"model", QTest::currentDataTag()},
                                   {"keyCode", "A"},
                                   {"houseCode", 26},
                                   {"unitcode", 16}};
        target.setDevice(&home.controller);
        target.load(settings);
        target.single();
        QVERIFY(home.log.contains("was found. Aborting"));

        home.aim(target, settings);
        target.single();
        target.sendDirectCommand(TelldusProtocol::Learn);
        target.single();

        QFETCH(QString, address);
        QFETCH(QStringList, methods);
        QByteArrayList expected;
        for (const QString &method : methods) {
            expected +=
                ("4:sendh8:protocol7:arctech5:model" + address + "6:methodi" + method + "ss")
                    .toUtf8();
        }
        AWAIT_EQUAL(home.gateway.received, expected);
    }

    void storesTokensProtected()
    {
        const LogCapture log;
        const TelldusController controller;
        const QString stored = controller.protectToken("secret");
        QVERIFY(!stored.contains("secret"));
        QCOMPARE(controller.protectToken(stored), stored);
        QCOMPARE(controller.unprotectToken(stored), "secret");
        QCOMPARE(controller.unprotectToken("in the clear"), "in the clear");
        QCOMPARE(controller.unprotectToken(stored.chopped(4)), "");
    }
};

QTEST_GUILESS_MAIN(TestGateways)
#include "tst_gateways.moc"
