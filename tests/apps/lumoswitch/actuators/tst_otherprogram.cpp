// The hooks and the actuators on a real desktop, against a real second program.

#include "actuators/keyactuator.h"
#include "actuators/mouseactuator.h"
#include "actuators/textactuator.h"
#include "actuators/windowsactuator.h"
#include "input/inputlistener.h"
#include "platform/key_codes.h"
#include "support/desktop/steps.h"

#include <QSignalSpy>
#include <QThread>

using namespace desktop;

namespace {

constexpr int F5 = 116;
const QPoint inTextField(200, 150);

void type(const QString &text, bool endWithEnter = false)
{
    TextActuatorItem item;
    item.setString(text);
    item.setEndWithEnter(endWithEnter);
    item.send();
}

void sendKey(uint code, uint modifiers = 0, bool isScanCode = false)
{
    KeyActuator key;
    key.setCode(code);
    key.setMod(modifiers);
    key.setIsScanCode(isScanCode);
    key.press();
    key.release();
}

void operate(uint type, const char *selector, uint value)
{
    WindowsActuator windows;
    windows.setType(type);
    windows.setProperty(selector, value);
    windows.press();
}

void operateWindow(uint operation)
{
    operate(WindowsActuator::Window, "windowType", operation);
}

bool editorIs(const QString &state)
{
    return runTool("xprop", {"-name", "Editor", "_NET_WM_STATE"}).contains(state);
}

} // namespace

class OtherProgramTest : public QObject
{
    Q_OBJECT

    InputListener listener;
    std::optional<Editor> editor;
    std::optional<Button> button;

    /// What the editor has received up to now.
    QStringList received()
    {
        tapKey("F12");
        waitFor("the editor catches up", [&] { return editor->events().contains("release F12"); });
        const QStringList events = editor->events();
        editor->clearEvents();
        return events.mid(0, events.indexOf("press F12"));
    }

private slots:
    void initTestCase()
    {
        listener.setAllowKeyboardListening(true);
        listener.setAllowMouseListening(true);
        QVERIFY(listener.hookInputListeners());
    }

    void init()
    {
        editor.emplace();
        button.emplace();
        movePointer(inTextField);
    }

    void cleanup()
    {
        button.reset();
        editor.reset();
    }

    void aSwitchIsHiddenFromItWhateverTheLockKeys()
    {
        button->addKey(F5, "F5", false);
        for (const char *lock : {"Num_Lock", "Caps_Lock", "Num_Lock", "Caps_Lock"}) {
            tapKey(lock);
            received();
            tapKey("F5");
            type("aÄ");
            QVERIFY(!received().join(' ').contains("F5"));
        }
        AWAIT_EQUAL(button->pressCount(), 4U);
        QCOMPARE(editor->text(), "aÄaÄaÄaÄ");

        button->removeKey(F5);
        tapKey("F5");
        QCOMPARE(received(), QStringList({"press F5", "release F5"}));
    }

    void aHeldSwitchNeitherRepeatsNorSpoilsWhatItTypes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("Space") << "space" << platform::vk::Space;
        QTest::newRow("Enter") << "Return" << platform::vk::Enter;
        QTest::newRow("a letter") << "b" << int('B');
        QTest::newRow("Control") << "Control_L" << platform::vk::Control;
        QTest::newRow("Shift") << "Shift_L" << platform::vk::Shift;
    }

    void aHeldSwitchNeitherRepeatsNorSpoilsWhatItTypes()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        button->addKey(code, name, false);
        runTool("xset", {"r", "rate", "50", "50"});
        holdKey(name);
        AWAIT(button->isPressed());
        QTest::qWait(150); // Time enough to repeat.
        runTool("xset", {"r", "rate"});
        type("a bC", true);
        sendKey(platform::vk::Space);
        AWAIT_EQUAL(editor->text(), "a bC\n ");
        QVERIFY(button->isPressed());

        releaseKey(name);
        AWAIT(!button->isPressed());
        QCOMPARE(button->pressCount(), 1U);
    }

    void aKeyOfOursDoesNotRepeatThoughItsReleaseIsLate()
    {
        KeyActuator enter;
        enter.setMode(KeyActuator::ModeUnicode);
        enter.setCode('\n');
        enter.press();
        QCOMPARE(received(), QStringList({"press Return", "release Return"}));
        enter.release();
        QCOMPARE(received(), QStringList());
    }

    void theLeftButtonIsBothTheSwitchAndItsAction()
    {
        button->addKey(platform::mouse::Left, "left mouse", false);
        holdMouse();
        AWAIT(button->isPressed());
        QCOMPARE(received(), QStringList());

        MouseActuator mouse;
        mouse.press();
        mouse.release();
        QCOMPARE(received(), QStringList({"press left", "release left"}));
        QVERIFY(button->isPressed());

        releaseMouse();
        AWAIT(!button->isPressed());
        QCOMPARE(received(), QStringList());
        QCOMPARE(button->pressCount(), 1U);
        QCOMPARE(pointerPosition(), inTextField);
    }

    void escapeGivesTheKeysBackThoughTheGuiThreadHangs()
    {
        button->addKey('B', "B", false);
        QSignalSpy changes(&listener, &InputListener::notifyListening);

        // No event loop runs from here on.
        runTool("xdotool", {"key", "--delay", "0", "b", "Escape", "Escape", "Escape"});
        const QDeadlineTimer deadline(patienceMs);
        while (listener.listening() && !deadline.hasExpired())
            QThread::msleep(1);
        listener.setAllowMouseListening(false); // Waits until the hooks have caught up.
        typeText("abc");

        AWAIT_EQUAL(editor->text(), "abc");
        AWAIT_EQUAL(changes.size(), 1);
        AWAIT_EQUAL(button->pressCount(), 1U);
        listener.setAllowMouseListening(true);
        listener.setListen(true);
    }

    void chordsEditItsText()
    {
        tapKey("Num_Lock");
        type("one two");
        sendKey(0x4B, 0, true); // The keypad's 4, which is Left only without NumLock.
        sendKey(0x14D, 0, true);
        operate(WindowsActuator::Cursor, "cursorType", WindowsActuator::CursorSelectWord);
        operateWindow(WindowsActuator::WindowCut);
        sendKey(platform::vk::Home);
        operate(WindowsActuator::Message, "messageType", WindowsActuator::MessagePaste);
        sendKey(0x1E, KeyActuator::Shift, true);
        AWAIT_EQUAL(editor->text(), "twoAone ");
        QVERIFY(runTool("xset", {"q"}).simplified().contains("Num Lock: on"));
        tapKey("Num_Lock");
    }

    void theMouseMovesTurnsAndClicks()
    {
        MouseActuator mouse;
        mouse.setType(MouseActuator::Position);
        mouse.setX(10);
        mouse.setY(10);
        mouse.press();
        QCOMPARE(pointerPosition(), inTextField + QPoint(10, -10));

        mouse.setType(MouseActuator::Wheel);
        mouse.setWheel(-2);
        mouse.press();
        mouse.setType(MouseActuator::Button);
        mouse.setButtonType(MouseActuator::ButtonMiddle);
        mouse.press();
        mouse.release();
        QStringList events = received();
        events.removeDuplicates();
        QCOMPARE(events, QStringList({"wheel down", "press middle", "release middle"}));
    }

    void itsWindowIsOperated()
    {
        operateWindow(WindowsActuator::WindowMaximize);
        AWAIT(editorIs("MAXIMIZED_VERT"));
        operateWindow(WindowsActuator::WindowRestore);
        AWAIT(!editorIs("MAXIMIZED"));
        operateWindow(WindowsActuator::WindowMinimize);
        AWAIT(editorIs("HIDDEN"));
        editor->activate();

        // Also with no window left in the foreground, for the way back.
        operateWindow(WindowsActuator::WindowDesktop);
        AWAIT(!editor->hasFocus());
        operateWindow(WindowsActuator::WindowDesktop);
        AWAIT(editor->hasFocus());

        MouseActuator mouse;
        mouse.setType(MouseActuator::Window);
        mouse.setWindowType(MouseActuator::WindowClose);
        mouse.press();
        AWAIT(activeWindowTitle() != "Editor");
    }

    /// Last, because the window manager is busy for a while after so many changes of the keymap.
    void anyTextArrivesUnchanged()
    {
        // More characters than there are spare keycodes.
        const QString text = "Hyvää päivää, €5 😀\nСъешь же ещё этих мягких булок\t<@|~> 日本 𝄞ä";
        type(text, true);
        AWAIT_EQUAL(editor->text(), text + '\n');
    }
};

QTEST_GUILESS_MAIN(OtherProgramTest)
#include "tst_otherprogram.moc"
