#include "actuators/alarmactuator.h"
#include "actuators/hotkeyactuator.h"
#include "actuators/keyactuator.h"
#include "actuators/mouseactuator.h"
#include "actuators/systemdefinedactuator.h"
#include "actuators/textactuator.h"
#include "actuators/windowsactuator.h"
#include "support/json.h"

#include <QSignalSpy>
#include <QTest>

namespace {

/// One property of every item of a list, as "2 0 1".
template <typename Item>
QString each(QQmlListProperty<Item> list, const char *property)
{
    QStringList values;
    for (int i = 0; i < list.count(&list); ++i)
        values.append(list.at(&list, i)->property(property).toString());
    return values.join(' ');
}

void addTargets(SystemDefinedActuator &actuator, std::initializer_list<int> identifiers)
{
    for (const int id : identifiers) {
        auto *target = new SystemDefinedStepingTarget(&actuator);
        target->setTargetId(id);
        target->setName("default");
        actuator.addTarget(target);
    }
}

template <typename T>
void verifyRoundTrip(const QByteArray &settings)
{
    T actuator;
    actuator.load(json('{' + settings + '}'));
    QCOMPARE(asJson(actuator.save(json("{'panel': 1}"))),
             asJson(json("{'panel': 1, " + settings + '}')));
}

} // namespace

class ActuatorSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void settingsSurviveBesideThePanelsOwn()
    {
        verifyRoundTrip<KeyActuator>("'text': 'A', 'code': 30, 'mod': 5, 'isScanCode': true");
        verifyRoundTrip<WindowsActuator>("'type': 1, 'windowType': 4, 'messageType': 769");
        verifyRoundTrip<MouseActuator>(
            "'x': -3, 'y': 4, 'buttonType': 2, 'wheelType': 1, 'type': 2, 'targets': []");
        verifyRoundTrip<TextActuator>("'speak': true, 'write': false, 'items': [{'string': 'Hi',"
                                      "'active': true, 'image': 'a', 'endWithEnter': true,"
                                      "'targetId': 7}]");
        verifyRoundTrip<HotkeyActuator>(
            "'items': [{'string': 'Save', 'active': true, 'useShift': true, 'useCtrl': false,"
            "'useAlt': true, 'useWindows': false, 'code': 31, 'vkCode': 83, 'image': 'a',"
            "'usedButtonText': 'S', 'targetId': 7}]");
        verifyRoundTrip<AlarmActuator>(
            "'customSound': 'file:///a/b.wav', 'customSoundName': 'b.wav', 'repeatsAmount': 3,"
            "'alarmMessage': 'Help', 'useSoundFile': false, 'useMessage': true,"
            "'doublePressInterval': 1500, 'volume': 40");
    }

    void itemsKeepTheirIdentifiersAndNewOnesFillTheGaps()
    {
        TextActuator texts;
        texts.load(json("{'items': [{'targetId': 4, 'image': 'a.svg;30x30'}, {'targetId': 1},"
                        "{'targetId': 2}]}"));
        texts.addItem();
        texts.addItem();
        texts.swap(0, 1);
        texts.removeItem(2);
        texts.swap(0, 4);
        texts.swap(-1, 0);
        texts.removeItem(4);
        QCOMPARE(each(texts.items(), "targetId"), "1 4 3 5");
        QCOMPARE(each(texts.items(), "image"), " a.svg image://gfx/Ab.svg image://gfx/Ab.svg");
    }

    void aHotkeyIsEitherAScanCodeOrAVirtualKey()
    {
        HotkeyActuatorItem item;
        item.setCode(30);
        item.setVkCode(65);
        QCOMPARE(item.property("code"), 0);
        item.setCode(30);
        QCOMPARE(item.property("vkCode"), 0);
        QCOMPARE(item.property("code"), 30);
    }

    void onlyTheNumberOfATargetIsACommand()
    {
        HotkeyActuator hotkeys;
        hotkeys.addItem();
        SystemDefinedActuator functions;
        addTargets(functions, {0});

        for (Actuator *actuator : std::initializer_list<Actuator *>{&hotkeys, &functions}) {
            QSignalSpy executed(actuator, SIGNAL(executeExternal(int)));
            for (const char *text : {"", "x", "0x", "1"})
                QVERIFY2(!actuator->takeCommand(text), text);
            QVERIFY(actuator->takeCommand("0"));
            QCOMPARE(executed, QList<QVariantList>({{0}}));
        }
        functions.setProperty("allowExternalTargeting", false);
        QVERIFY(!functions.takeCommand("0"));
    }

    void clickChoicesReturnToTheirSavedOrder()
    {
        MouseActuator mouse;
        MouseButtonTarget targets[4];
        for (MouseButtonTarget &target : targets)
            target.setIdentifier(mouse.addTarget(&target));

        // The unknown ones use up places, so that the last entry's lies outside the list.
        mouse.loadTargets(json("[{'identifier': 2}, {'identifier': 0, 'active': true},"
                               "{'identifier': 8}, {'identifier': 9}, {'identifier': 1}]"));
        mouse.swap(0, 4);
        mouse.swap(-1, 0);
        QCOMPARE(each(mouse.targets(), "identifier"), "2 0 1 3");
        QCOMPARE(each(mouse.targets(), "active"), "false true false true");
        mouse.setLastUsed(3);
        QCOMPARE(each(mouse.steppingTargets(), "identifier"), "3 2 0 1");
    }

    void definedTargetsReturnToTheirSavedOrder()
    {
        SystemDefinedActuator actuator;
        addTargets(actuator, {0, 1, 7, 8});
        actuator.load(
            json("{'targets': [{'targetId': -1},"
                 "{'targetActuator': 8, 'targetId': 1, 'name': 'mine', 'active': true},"
                 "{'targetId': 7, 'name': 'old', 'nameIsDefault': true},"
                 "{'targetId': 20}, {'targetId': 21}, {'targetId': 0, 'name': 'late'}]}"));
        actuator.swap(4, 0);
        QCOMPARE(each(actuator.targets(), "targetId"), "8 7 1 0");
        QCOMPARE(each(actuator.targets(), "name"), "mine default default late");
        actuator.setProperty("lastUsed", 1);
        QCOMPARE(each(actuator.steppingTargets(), "targetId"), "1 8 7 0");

        QCOMPARE(actuator.activeCount(), 2);
        QVERIFY(!actuator.getActive());
        actuator.removeTarget(8);
        QCOMPARE(actuator.getActive(), actuator.getWithTargetId(1));
    }

    void aToggledTargetShowsItsOtherFaceButSavesItsOwn()
    {
        SysDefiToggleStepingTarget target;
        target.setTargetId(1);
        target.setTargetId(2);
        target.setName("Mute");
        target.setImage("a.svg;30x30");
        target.setProperty("alternateName", "Unmute");
        QSignalSpy renamed(&target, &SystemDefinedStepingTarget::notifyName);

        QVERIFY(target.toggle());
        QCOMPARE(renamed.size(), 1);
        QCOMPARE(target.property("name"), "Unmute");
        QCOMPARE(target.property("image"), "a.svg;30x30");
        QCOMPARE(asJson(target.save(QVariantMap())),
                 asJson(json("{'active': true, 'name': 'Mute', 'nameIsDefault': true,"
                             "'image': 'a.svg', 'imageIsDefault': true, 'targetId': 1}")));
    }

    void anAlarmSoundIsNamedWithoutItsFolder()
    {
        AlarmActuator alarm;
        alarm.setLastFolder("file:///sounds");
        alarm.setCustomSound("file:///sounds/bell.wav");
        QCOMPARE(alarm.customSoundName(), "bell.wav");
        alarm.setCustomSound({});
        QCOMPARE(alarm.property("customSound"), "default");
        QCOMPARE(alarm.customSoundName(), "default");
    }
};

QTEST_GUILESS_MAIN(ActuatorSettingsTest)
#include "tst_actuatorsettings.moc"
