#include "input/button.h"
#include "input/inputlistener.h"
#include "support/fakedesktop.h"

#include <QSignalSpy>
#include <QTest>

using namespace platform;

namespace {

constexpr int F5 = 116;

} // namespace

class InputListenerTest : public QObject
{
    Q_OBJECT

    std::optional<FakeDesktop> desktop;
    std::optional<Button> button;

private slots:
    void init()
    {
        desktop.emplace();
        button.emplace();
        button->addKey(F5, "F5", false);
        button->addKey(mouse::Left, "left mouse", false);
    }

    void cleanup()
    {
        button.reset();
        desktop.reset();
    }

    void aHeldKeyIsSwallowedAndPressesOnce()
    {
        QSignalSpy reports(desktop->listener, &InputListenerSingleton::buttonPressed);
        QVERIFY(desktop->down(F5));
        QVERIFY(desktop->down(F5));
        QVERIFY(button->isPressed());
        QVERIFY(desktop->up(F5));
        QVERIFY(!button->isPressed());
        QVERIFY(!desktop->down('A'));
        QCOMPARE(reports.size(), 1);
    }

    void eachKindOfInputNeedsItsPermission()
    {
        InputListener listener;
        listener.setAllowKeyboardListening(false);
        QVERIFY(!desktop->down(F5));
        QVERIFY(desktop->tap(mouse::Left));

        listener.setAllowKeyboardListening(true);
        listener.setAllowMouseListening(false);
        QVERIFY(desktop->tap(F5));
        QVERIFY(!desktop->down(mouse::Left));
        QCOMPARE(button->pressCount(), 2U);
    }

    void aReleaseGoesWhereItsPressWent()
    {
        desktop->down(F5);
        desktop->listener->setListen(false);
        QVERIFY(desktop->up(F5));
        QVERIFY(!button->isPressed());

        QVERIFY(!desktop->down(mouse::Left));
        desktop->listener->setListen(true);
        QVERIFY(!desktop->up(mouse::Left));
    }

    void escapeThreeTimesTogglesListening_data()
    {
        QTest::addColumn<QList<uint>>("times");
        QTest::addColumn<int>("toggles");
        QTest::newRow("in time") << QList<uint>{0, 1999, 3998} << 1;
        QTest::newRow("a gap") << QList<uint>{0, 100, 2101, 2200} << 0;
        QTest::newRow("anew after a gap") << QList<uint>{0, 2500, 2600, 2700} << 1;
        QTest::newRow("off and on") << QList<uint>{0, 1, 2, 3, 4, 5} << 2;
        QTest::newRow("the clock wraps") << QList<uint>{0xFFFFFFF0, 0xFFFFFFFF, 9} << 1;
    }

    void escapeThreeTimesTogglesListening()
    {
        QFETCH(QList<uint>, times);
        QFETCH(int, toggles);
        InputListener listener;
        QSignalSpy changes(&listener, &InputListener::notifyListening);
        for (const uint time : times) {
            desktop->timeMs = time;
            QVERIFY(!desktop->down(vk::Escape));
            QVERIFY(!desktop->up(vk::Escape));
        }
        QCOMPARE(desktop->tap(F5), toggles % 2 == 0);

        listener.setListen(listener.listening());
        QCoreApplication::processEvents();
        QCOMPARE(changes.size(), toggles);
    }

    void aKeyStaysASwitchWhileAnyButtonHasIt()
    {
        auto other = std::make_unique<Button>();
        other->addKey(F5, "F5", false);
        desktop->tap(F5);
        QCOMPARE(button->pressCount() + other->pressCount(), 2U);

        desktop->down(F5);
        QVERIFY(button->removeKey(F5));
        QVERIFY(!button->isPressed());
        QVERIFY(!button->removeKey(F5));
        QVERIFY(desktop->up(F5));
        other.reset();
        QVERIFY(!desktop->down(F5));
    }

    void aButtonWhoseKeysWereAllRemovedHearsANewOneOnce()
    {
        button->removeKey(F5);
        button->removeKey(mouse::Left);
        QVERIFY(button->addKey(0x39, "Space", true));
        QSignalSpy events(&*button, &Button::buttonEvent);
        QVERIFY(desktop->tap(vk::Space));
        QCOMPARE(events.size(), 2);
    }

    void unusableKeysAreRefused()
    {
        QVERIFY(!button->addKey(0, "", false));
        QVERIFY(!button->addKey(0xFF, "No such scan code", true));
        QVERIFY(!button->addKey(vk::Escape, "Escape", false));
        QVERIFY(!button->addKey(1, "Escape", true));
        QVERIFY(!button->addKey(F5, "F5", false));
    }

    void aRealPressDuringAnInjectionIsStillAPress()
    {
        desktop->listener->ignoreInput(F5, 2);
        QVERIFY(desktop->tap(F5));
        desktop->listener->endIgnoring();
    }

    void keysWorkThoughTheMouseHookFails()
    {
        desktop->listener->unhookInputListeners();
        desktop->refuse = "mouse hook";
        QVERIFY(!desktop->listener->hookInputListeners());
        desktop->injectForeign(F5);
        QTRY_COMPARE_WITH_TIMEOUT(button->pressCount(), 1U, 30'000);
    }
};

QTEST_GUILESS_MAIN(InputListenerTest)
#include "tst_inputlistener.moc"
