#include "input/buttonset.h"
#include "support/fakedesktop.h"
#include "support/json.h"

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int F5 = 116;

/// A button on a clock that the test moves, which writes down its events.
class TimedButton : public Button
{
public:
    TimedButton()
    {
        connect(this, &Button::buttonEvent, [this](const ButtonEvent *event) {
            const bool isPress = event->type() == ButtonEvent::TypePressed;
            events.append(QString("%1%2 %3")
                              .arg(isPress ? "press" : "release", event->repeat() ? " again" : "")
                              .arg(event->duration()));
        });
    }

    void pass(int ms)
    {
        m_time += ms;
        refresh();
    }

    QStringList events;

private:
    qint64 now() const override { return m_time; }

    qint64 m_time = 0;
};

} // namespace

class ButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void eventsCarryTheTimeHeldAndTheTimeIdle()
    {
        TimedButton button;
        button.release();
        button.press();
        button.press();
        button.pass(300);
        button.release();
        button.pass(700);
        button.press();
        QCOMPARE(button.events, QStringList({"press 0", "release 300", "press 700"}));
        QCOMPARE(button.pressCount(), 2U);
    }

    void aPressWaitsOutItsDelay()
    {
        TimedButton button;
        button.setPressDelay(1);
        button.press();
        button.pass(5000);
        QVERIFY(button.events.isEmpty());

        QTRY_COMPARE_WITH_TIMEOUT(button.events, QStringList("press 0"), 30'000);
        button.pass(300);
        button.release();
        QCOMPARE(button.events.last(), "release 300");
    }

    void aTouchShorterThanTheDelayIsNoPress()
    {
        TimedButton button;
        button.setPressDelay(1);
        button.press();
        button.release();
        QTest::qWait(20);
        QVERIFY(button.events.isEmpty());
        QVERIFY(!button.isPressed());

        button.setFlags(Button::BypassPressDelay);
        button.press();
        QCOMPARE(button.events, QStringList("press 0"));
        QCOMPARE(button.pressCount(), 1U);
    }

    void aHeldButtonRepeatsOnceItsDelayIsExceeded()
    {
        TimedButton button;
        button.press();
        button.pass(2000);
        QCOMPARE(button.events.size(), 1);
        button.pass(1);
        QVERIFY(button.isRepress());
        button.pass(25);
        QVERIFY(!button.isRepress());

        button.setNoRepeat(true);
        button.pass(5000);
        button.setNoRepeat(false);
        button.setFlags(Button::BypassRepress);
        button.pass(5000);
        button.release();
        QCOMPARE(button.events,
                 QStringList({"press 0", "release again 2001", "press again 0", "release 10025"}));
        QCOMPARE(button.pressCount(), 1U);
    }

    void aNoisePressesEveryButtonThatHasItsModelAtOnce()
    {
        ButtonSet set;
        set.load(json("{'buttons': [{'identifier': 2, 'noiseModels': ['pop'], 'pressDelay': 900},"
                      "{'identifier': 1, 'noiseModels': ['Pop']}, {'identifier': 0}]}"));
        set.get(0)->toggleNoiseModel("pop");
        QSignalSpy released(&set, &ButtonSet::released);

        QVERIFY(set.noiseRecived("pop"));
        QCOMPARE(released, QList<QVariantList>({{0U, false}, {2U, false}}));
        set.get(0)->toggleNoiseModel("pop");
        set.get(2)->removeModel("pop");
        QVERIFY(!set.noiseRecived("pop"));
    }

    void aNewButtonTakesTheLowestFreeIdentifier()
    {
        ButtonSet set;
        set.load(
            json("{'buttons': [{'identifier': 0}, {'identifier': 1}, {'identifier': 3},"
                 "{'identifier': 4, 'eldatButton': true}, {'identifier': 5, 'DIDButton': true}]}"));
        QSignalSpy added(&set, &ButtonSet::added);
        QVERIFY(!set.add());
        QVERIFY(set.add(nullptr, true));
        set.setAcceptNewButtons(true);
        QVERIFY(set.add());
        QCOMPARE(added, QList<QVariantList>({{2U}, {4U}}));
    }

    void savingKeepsWhatOthersWroteAndDropsRemovedButtons()
    {
        const QVariant root = json(
            "{'other': 1, 'repeatDelay': 900, 'buttons': [{'identifier': 4, 'currentActuator': 'x',"
            "'pressDelay': 10, 'repeatDelay': 20, 'pressCount': 30, 'displayName': 'Chin',"
            "'customPresSound': 'a.wav', 'presSoundIndex': 5, 'noRepeat': true, 'noiseModels': "
            "['m'],"
            "'activatingMouseButtons': 5, 'activatingKeys': [{'vkCode': 27}, {'vkCode': 116,"
            "'name': 'F5'}]}, {'identifier': 1}]}");
        ButtonSet set;
        set.load(root);
        QVERIFY(set.remove(set.get(1)));

        QCOMPARE(asJson(set.save(root)),
                 asJson(json("{'other': 1, 'pressDelay': 0, 'repeatDelay': 900, 'releaseDelay': 0,"
                             "'acceptNewButtons': false, 'buttons': [{'identifier': 4,"
                             "'currentActuator': 'x', 'pressDelay': 10, 'repeatDelay': 20,"
                             "'pressCount': 30, 'displayName': 'Chin', 'customPresSound': 'a.wav',"
                             "'presSoundIndex': 5, 'noRepeat': true, 'noiseModels': ['m'],"
                             "'activatingKeys': [{'vkCode': 65536, 'name': 'left mouse'},"
                             "{'vkCode': 196608, 'name': 'right mouse'},"
                             "{'vkCode': 116, 'name': 'F5'}]}]}")));
    }

    void damagedEntriesLoadAndDisplaceNoButton()
    {
        FakeDesktop desktop;
        const QVariant root = json(
            "{'buttons': [7, {'pressDelay': -5, 'pressCount': -1, 'repeatDelay': 'x', 'mine': 1,"
            "'noiseModels': {}, 'activatingKeys': [null, {'vkCode': 116, 'name': []}]}, null]}");
        ButtonSet set;
        set.load(root);
        QSignalSpy pressed(&set, &ButtonSet::pressed);
        desktop.tap(F5);
        QCOMPARE(pressed.size(), 1);
        QVERIFY(set.get(0)->pressCount() > 1);
        QCOMPARE(set.save(root).toMap()["buttons"].toList().value(0).toMap()["mine"], 1);
    }

    void aButtonThatLeavesTheSetGivesItsKeyBack()
    {
        FakeDesktop desktop;
        ButtonSet set;
        QSignalSpy removed(&set, &ButtonSet::removed);
        set.load(json("{'buttons': [{'identifier': 1, 'activatingKeys': [{'vkCode': 116}]},"
                      "{'identifier': 1}]}"));
        QCOMPARE(removed.size(), 1);
        QVERIFY(!desktop.down(F5));

        auto foreign = std::make_unique<Button>();
        QVERIFY(!set.remove(foreign.get()));
        set.add(foreign.get(), true);
        foreign.reset();
        QVERIFY(!set.get(0));
    }

    void externalCommandsReachTheirButton()
    {
        ButtonSet set;
        set.load(json("{'buttons': [{'identifier': 3}]}"));
        QSignalSpy executed(set.get(3), &Button::executeExternal);
        set.executeExternal();
        set.executeExternal(3, 2, "7");
        QCOMPARE(executed, QList<QVariantList>({{2, "7"}}));
        QVERIFY(set.get(3)->getCommand().endsWith("\" -m -b 3"));
    }
};

QTEST_GUILESS_MAIN(ButtonTest)
#include "tst_button.moc"
