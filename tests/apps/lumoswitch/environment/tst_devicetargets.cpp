#include "environment/bjcontrol/bjdeviceactuatortarget.h"
#include "environment/irtrans/irtransdeviceactuatortarget.h"
#include "environment/targets/deviceactuator.h"
#include "environment/telldus/livedeviceactuatortarget.h"
#include "environment/telldus/offline433deviceactuatortarget.h"
#include "environment/zwave/zcbtarget.h"
#include "support/desktop/files.h"
#include "support/desktop/waiting.h"
#include "support/logcapture.h"
#include "timers.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// Writes down what a run does.
class RecordingTarget : public DeviceActuatorTarget
{
public:
    explicit RecordingTarget(const QVariantMap &settings)
    {
        load(settings);
        connect(this, &DeviceActuatorTarget::cycled,
                [this](bool end) { story += end ? "." : "c"; });
        connect(this, &DeviceActuatorTarget::cancelled, [this] { story += "x"; });
    }

    void single() override { story += QString::number(currentCycle()); }

    QString story;
    QTimer *timer = findChild<QTimer *>();
};

/// Creates the targets as the documents do. It knows no kind above 5.
class DeviceList : public DeviceListManager
{
public:
    DeviceList()
    {
        connect(this, &DeviceListManager::loadTarget, [this](const QVariant &state) {
            if (state.toMap()["sendingDevice"].toInt() <= 5)
                addTarget(new RecordingTarget(state.toMap()));
        });
    }

    void loadIds(const QList<int> &ids)
    {
        QVariantList stored;
        for (const int id : ids)
            stored.append(QVariantMap{{"targetId", id}});
        load(QVariantMap{{"targets", stored}});
    }

    int add() { return addTarget(new DeviceActuatorTarget); }
};

QVariantMap withTargets(const QVariantList &targets)
{
    return {{"targets", targets}};
}

} // namespace

class TestDeviceTargets : public QObject
{
    Q_OBJECT

    std::optional<LogCapture> m_log;

private slots:
    void init() { m_log.emplace(); }
    void cleanup() { m_log.reset(); }

    void runs_data()
    {
        QTest::addColumn<int>("cycles");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("story");
        QTest::newRow("three cycles") << 3 << 1000 << "c1c2c3.";
        QTest::newRow("one cycle") << 1 << 200 << "c1.";
        QTest::newRow("none stored") << 0 << 200 << "c1.";
        QTest::newRow("negative") << -1 << 200 << "c1.";
    }
    void runs()
    {
        QFETCH(int, cycles);
        RecordingTarget target({{"cycles", cycles}, {"cyclePeriod", 1000}});
        target.actuate();
        QTEST(target.timer->interval(), "interval");
        tick(target.timer, 10);
        QTEST(target.story, "story");
        QCOMPARE(target.currentCycle(), 1u);
    }

    void aRunIsRestartedOrCancelled()
    {
        RecordingTarget target({{"cycles", 3}, {"cyclePeriod", 1000}});
        target.cancel();
        target.actuate();
        tick(target.timer);
        target.actuate();
        tick(target.timer);
        target.cancel();
        tick(target.timer, 10);
        QCOMPARE(target.story, "xc1c2c1c2x");
        QCOMPARE(target.currentCycle(), 1u);
    }

    void everyKindSavesWhatItLoaded()
    {
        const QVariantMap common{{"name", "Lamp"}, {"image", "image://icons/fan.svg"},
                                 {"cycles", 2},    {"cyclePeriod", 700},
                                 {"active", true}, {"sendingDevice", 2},
                                 {"targetId", 9}};
        const auto check = [&](DeviceActuatorTarget &&target, QVariantMap state) {
            state.insert(common);
            target.load(state);
            QCOMPARE(target.save({}).toMap(), state);
            target.single(); // It has no driver.
        };
        check(Offline433DeviceActuatorTarget(), {{"houseCode", 26},
                                                 {"unitcode", 3},
                                                 {"gateway", "AC"},
                                                 {"model", "bell"},
                                                 {"keyCode", "P"}});
        check(LiveDeviceActuatorTarget(),
              {{"id", 4}, {"deviceName", "Fan"}, {"gateway", "AC"}, {"isSwitch", false}});
        check(BJDeviceActuatorTarget(), {{"command", "PerseoCmd.exe -p 1 2"}});
        check(IrTransDeviceActuatorTarget(), {{"command", "1A2B"}, {"gateway", "localHost"}});
        check(ZCBTarget(), {{"groupNumber", 79}, {"useAssociation", false}});
    }

    void identifiersAreNotHandedOutTwice()
    {
        DeviceList list;
        list.loadIds({0, 1, 5});
        QCOMPARE(QList<int>({list.add(), list.add(), list.add(), list.add()}),
                 QList<int>({2, 3, 4, 6}));
        list.removeDevice(4);
        QCOMPARE(list.add(), 7);
    }

    void aTargetOfAnUnknownKindSurvivesSavingAndKeepsItsIdentifier()
    {
        const QVariantMap root =
            withTargets({QVariantMap{{"sendingDevice", 9}, {"pin", 4}, {"targetId", 0}}});
        DeviceList list;
        list.load(root);
        QCOMPARE(list.save({}).toMap(), root);
        QCOMPARE(list.add(), 1);
    }

    void aButtonFollowsTheDeviceList()
    {
        DeviceList list;
        DeviceActuator actuator;
        actuator.setListManager(&list);
        actuator.load(withTargets({3, 9, 1, 2, 1}));
        list.loadIds({1, 2, 3});
        QCOMPARE(actuator.save({}).toMap(), withTargets({3, 1, 2, 1}));

        list.removeDevice(1);
        actuator.swap(0, 1);
        actuator.swap(1, 2);
        actuator.swap(-1, 0);
        QVERIFY(!actuator.addById(1));
        QCOMPARE(actuator.save({}).toMap(), withTargets({2, 3}));
        QVERIFY(!list.at(-1) && !list.at(2));
    }

    void targetsOfTheOlderFormGetFreeIdentifiers()
    {
        DeviceList list;
        DeviceActuator first;
        DeviceActuator second;
        first.setListManager(&list);
        second.setListManager(&list);
        first.load(withTargets({QVariantMap{{"name", "a"}}, QVariantMap{{"name", "b"}}}));
        second.load(withTargets({QVariantMap{{"name", "c"}, {"targetId", 0}}}));

        list.loadIds({0, 2});
        QCOMPARE(first.save({}).toMap(), withTargets({1, 3}));
        QCOMPARE(second.save({}).toMap(), withTargets({4}));
        QCOMPARE(list.count(), 5);
        QCOMPARE(list.getDevice(4)->property("name"), "c");
    }

    void takesCommandsForItsOwnTargetsOnly()
    {
        DeviceList list;
        list.loadIds({1, 2});
        DeviceActuator actuator;
        actuator.setListManager(&list);
        actuator.addById(1);
        const QSignalSpy executed(&actuator, &DeviceActuator::executeExternal);

        QVERIFY(!actuator.takeCommand("2") && !actuator.takeCommand("abc"));
        QVERIFY(m_log->contains("Error: id abc is not a valid id string"));
        QVERIFY(actuator.takeCommand("1"));
        QCOMPARE(QList<QVariantList>(executed), QList<QVariantList>{{1}});
    }

    void checksBJCommands_data()
    {
        QTest::addColumn<bool>("valid");
        for (const char *text : {"PerseoCmd.exe -p 1 2", "PerseoCmd.exe -p 1 2 3", "NOTSET"})
            QTest::newRow(text) << true;
        for (const char *text : {"PerseoCmd.exe -p 1", "perseocmd.exe -p 1 2",
                                 "PerseoCmd.exe -p 1 2; reboot", "PerseoCmd.exe -p 1 2\n"})
            QTest::newRow(text) << false;
    }
    void checksBJCommands()
    {
        QFETCH(bool, valid);
        const QString earlier = "PerseoCmd.exe -p 9 9";
        BJDeviceActuatorTarget target;
        target.setCommand(earlier);
        target.setCommand(QTest::currentDataTag());
        QCOMPARE(target.hasValidCommand(), valid);
        QCOMPARE(target.command(), valid ? QTest::currentDataTag() : earlier);
    }

    void startsTheBJToolWithoutAShell()
    {
        const QTemporaryDir folder;
        const QString tool = folder.filePath("BJ $(false); Control/PerseoCmd.exe");
        BJDeviceActuatorTarget target;
        target.setCommand("PerseoCmd.exe -p 12 3");
        target.single();
        QVERIFY(m_log->contains("Error: PerseoCmd.exe path not set"));

        target.setProperty("perseoPath", '"' + tool + '"');
        target.single();
        QVERIFY(m_log->contains("error: BJDeviceActuatorTarget::single: Could not start"));

        desktop::putFile(tool, "#!/bin/sh\nprintf '[%s]' \"$@\" >\"$0.out\"\n");
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner);
        target.single();
        AWAIT_EQUAL(desktop::contentOf(tool + ".out"), "[-p][12][3]");
    }
};

QTEST_GUILESS_MAIN(TestDeviceTargets)
#include "tst_devicetargets.moc"
