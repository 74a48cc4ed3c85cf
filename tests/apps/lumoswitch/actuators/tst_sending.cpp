#include "actuators/hotkeyactuator.h"
#include "actuators/keyactuator.h"
#include "actuators/mouseactuator.h"
#include "actuators/textactuator.h"
#include "actuators/windowsactuator.h"
#include "support/fakedesktop.h"
#include "support/json.h"
#include "support/logcapture.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace platform;

namespace {

void configure(QObject &object, const QByteArray &properties)
{
    const QVariantMap map = json('{' + properties + '}').toMap();
    for (auto property = map.begin(); property != map.end(); ++property)
        QVERIFY2(object.setProperty(qPrintable(property.key()), *property),
                 qPrintable(property.key()));
}

template <typename Sender>
void perform(const QByteArray &properties)
{
    Sender sender;
    configure(sender, properties);
    if constexpr (std::is_base_of_v<ActuatorItem, Sender>) {
        sender.send();
    } else {
        sender.press();
        sender.release();
    }
}

using Perform = void (*)(const QByteArray &);
constexpr Perform key = perform<KeyActuator>;
constexpr Perform hotkey = perform<HotkeyActuatorItem>;
constexpr Perform text = perform<TextActuatorItem>;
constexpr Perform window = perform<WindowsActuator>;
constexpr Perform click = perform<MouseActuator>;

} // namespace

Q_DECLARE_METATYPE(Perform)

class SendingTest : public QObject
{
    Q_OBJECT

private slots:
    /// Every key and button involved is also a switch, and none of them may be pressed.
    void whatAPressSends_data()
    {
        QTest::addColumn<Perform>("perform");
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<QString>("calls");
        const auto row = [](const char *name, Perform perform, QByteArray properties,
                            QString calls) {
            QTest::newRow(name) << perform << properties << calls;
        };

        row("chord", key, "'mod': 3, 'code': 65", "+16 +17 +65 -65 -17 -16|-16|-17|-65");
        row("scan code", key, "'mod': 4, 'code': 30, 'isScanCode': true",
            "+18 +s30 -s30 -18|-18|-s30");
        row("character", key, "'mode': 1, 'code': 228", "+u228|-u228");
        row("line feed", key, "'mode': 1, 'code': 10", "+13|-13");
        row("space", key, "'mode': 1, 'code': 32", "+32|-32");
        row("unknown mode", key, "'mode': 2, 'code': 65", "");

        row("hotkey", hotkey,
            "'useShift': true, 'useCtrl': true, 'useAlt': true, 'useWindows': true, 'code': 30",
            "+16 +17 +18 +91 +s30 -s30 -91 -18 -17 -16");
        row("virtual hotkey", hotkey, "'vkCode': 65", "+65 -65");

        row("text", text, "'string': 'a😀', 'endWithEnter': true",
            "+u97|-u97|+u55357|-u55357|+u56832|-u56832|+13|-13");
        row("only Enter", text, "'endWithEnter': true", "+13|-13");
        row("no text", text, "", "");

        row("maximize", window, "", "maximize 1");
        row("minimize", window, "'windowType': 1", "minimize 1");
        row("restore", window, "'windowType': 2", "restore 1");
        row("close", window, "'windowType': 4", "close 1");
        row("copy", window, "'windowType': 6", "+17 +67 -67 -17");
        row("desktop", window, "'windowType': 10", "+91 +68 -68 -91");
        row("unknown operation", window, "'windowType': 11", "");
        row("message", window, "'type': 1, 'messageType': 769", "post 769 to 3");
        row("select line", window, "'type': 2, 'cursorType': 2", "+36 -36|+16 +35 -35 -16");
        row("end of word", window, "'type': 2, 'cursorType': 5",
            "+17 +39 -39 -17|+16 +17 +37 -37 -17 -16");

        row("left click", click, "", "+left|-left");
        row("placed click", click, "'buttonType': 2, 'positionCursor': true, 'x': 5, 'y': 6",
            "+right at 5,6|-right at 5,6");
        row("unknown button", click, "'buttonType': 3", "nothing|nothing");
        row("wheel", click, "'type': 1, 'wheel': -5", "wheel -5");
        row("side wheel", click, "'type': 1, 'wheel': 2, 'wheelType': 1", "side wheel 2");
        row("move up and right", click, "'type': 2, 'x': 10, 'y': 10", "hide|move to 110,90|show");
        row("move to", click, "'type': 2, 'positionType': 1, 'x': 7, 'y': 8",
            "hide|move to 7,8|show");
        row("window under pointer", click, "'type': 3", "activate 2");
    }

    void whatAPressSends()
    {
        QFETCH(Perform, perform);
        QFETCH(QByteArray, properties);
        FakeDesktop desktop;
        desktop.pointer = {100, 100};
        Button button;
        for (const int code : {13, 16, 17, 18, 32, 36, 65, 67, 91, mouse::Left, mouse::Right})
            button.addKey(code, {}, false);

        perform(properties);
        QTEST(desktop.takeCalls().join('|'), "calls");
    }

    void numLockIsOffDuringAChord()
    {
        FakeDesktop desktop;
        desktop.numLock = true;
        Button button;
        button.addKey(vk::NumLock, {}, false);

        hotkey("'vkCode': 88");
        key("'code': 88, 'ignoreNumlock': true");
        QCOMPARE(desktop.takeCalls(),
                 QStringList({"+144 -144 +88 -88 +144 -144", "+88 -88", "-88"}));
    }

    void anAnnouncementNeverOutlivesItsInjection()
    {
        FakeDesktop desktop;
        Button button;
        button.addKey('X', {}, false);
        button.addKey(mouse::Left, {}, false);

        desktop.listener->setListen(false);
        hotkey("'vkCode': 88");
        desktop.listener->setListen(true);
        desktop.refuse = "";
        hotkey("'vkCode': 88");
        click("");

        desktop.injectForeign('X');
        desktop.injectForeign(mouse::Left);
        desktop.listener->checkPending();
        QCOMPARE(button.pressCount(), 2U);
    }

    void typingEscapeDoesNotTurnTheSwitchesOff()
    {
        FakeDesktop desktop;
        for (int i = 0; i < 3; ++i)
            key("'code': 27");
        QVERIFY(desktop.listener->listening());
    }

    void whatIsTypedStaysOutOfTheLog()
    {
        FakeDesktop desktop;
        const LogCapture log;
        key("'mode': 1, 'code': 228");
        key("'code': 65, 'text': 'Ä'");
        text("'string': 'pass wörd'");

        const QRegularExpression sending(R"(: (sending|press|release)\b)");
        QCOMPARE(
            log.text().split('\n').filter(sending),
            QStringList({
                "\"debug: KeyActuator::press: press. mode: 1, code: <1 character>, text: <0 "
                "characters>\"",
                "\"debug: KeyActuator::release: release. mode: 1, code: <1 character>, text: <0 "
                "characters>\"",
                "\"debug: KeyActuator::press: press. mode: 0, code: 65, text: <1 character>\"",
                "\"debug: KeyActuator::release: release. mode: 0, code: 65, text: <1 character>\"",
                "\"debug: TextActuatorItem::send: sending: <9 characters>\"",
            }));
    }

    void aFailureEndsTheSendingAndLeavesNothingDown()
    {
        FakeDesktop desktop;
        desktop.refuse = "+17";
        QTest::ignoreMessage(QtDebugMsg, "\"error: Actuator::sendKeys: SendInput error: 5\"");
        hotkey("'useCtrl': true, 'vkCode': 88");
        QCOMPARE(desktop.takeCalls(), QStringList({"refused", "-17", "-88"}));

        desktop.refuse = "+u98";
        text("'string': 'abc', 'endWithEnter': true");
        QCOMPARE(desktop.takeCalls(), QStringList({"+u97", "-u97", "refused"}));
    }

    void whatIsStillHeldIsReleasedAtTheEnd()
    {
        FakeDesktop desktop;
        KeyActuator backspace;
        configure(backspace, "'mode': 1, 'code': 8");
        backspace.press();
        MouseActuator().press();
        click("'buttonType': 2");
        hotkey("'vkCode': 88");
        desktop.takeCalls();

        Desktop::instance().input.releaseAll();
        QCOMPARE(desktop.takeCalls(), QStringList({"-8", "-left"}));
    }

    void aMoveStartsFromWhereThePointerIsOnceHidden()
    {
        FakeDesktop desktop;
        desktop.pointer = {100, 100};
        desktop.whileHidden = [&] { desktop.pointer = {300, 300}; };
        click("'type': 2, 'x': 10, 'y': 10");
        QCOMPARE(desktop.takeCalls(), QStringList({"hide", "move to 310,290", "show"}));

        desktop.whileHidden = [&] { desktop.pointerError = Error{5, "Access is denied"}; };
        QTest::ignoreMessage(QtDebugMsg, "\"error: MouseActuator::press: GetCurosrPos: 5\"");
        click("'type': 2, 'x': 10, 'y': 10");
        QCOMPARE(desktop.takeCalls(), QStringList({"hide", "show"}));

        desktop.pointerError.reset();
        desktop.refuse = "hide";
        QTest::ignoreMessage(QtDebugMsg, "\"error: MouseActuator::press: ShowCursor: 5\"");
        click("'type': 2, 'x': 10, 'y': 10");
        QCOMPARE(desktop.takeCalls(), QStringList({"refused", "move to 320,280"}));
    }

    void repeatsAndMissingWindowsDoNothing()
    {
        FakeDesktop desktop;
        MouseActuator mouse;
        QSignalSpy done(&mouse, &Actuator::jobsDone);
        mouse.press(true);
        mouse.release(true);
        desktop.windowUnderPointer = desktop.foregroundWindow = std::nullopt;
        mouse.press();
        window("'windowType': 6");
        QCOMPARE(desktop.takeCalls(), QStringList());
        QVERIFY(done.isEmpty());
    }

    void theButtonGoesUpThoughJobsDoneChangesTheActuator()
    {
        FakeDesktop desktop;
        MouseActuator mouse;
        connect(&mouse, &Actuator::jobsDone, [&] { mouse.setType(MouseActuator::Position); });
        mouse.press();
        mouse.release();
        QCOMPARE(desktop.takeCalls(), QStringList({"+left", "-left"}));
        QCOMPARE(mouse.property("type"), MouseActuator::Position);
    }
};

QTEST_GUILESS_MAIN(SendingTest)
#include "tst_sending.moc"
