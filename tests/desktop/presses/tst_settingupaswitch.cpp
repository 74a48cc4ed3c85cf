#include "support/desktop/steps.h"
#include "support/desktop/switches.h"

#include <QFile>

using namespace desktop;

namespace {

const QString greeting = "Hyvää päivää, €5 😀";

void pasteInto(const Element &field, const QString &text)
{
    setClipboard(text);
    field.click();
    tapKey("ctrl+v");
    AWAIT_EQUAL(field.text(), text);
}

/// Copies a command line as the user would, with a click, and runs it in a shell.
void runInShell(const Program &program, const Element &field, Editor *target = nullptr)
{
    setClipboard("nothing yet");
    field.click();
    AWAIT_EQUAL(clipboardText(), field.text());
    const QString command = clipboardText();
    if (target)
        target->activate();

    QProcess shell;
    shell.setProcessEnvironment(program.environment);
    shell.start("sh", {"-c", command});
    QVERIFY(shell.waitForFinished(patienceMs));
}

/// The Device section grows as devices answer, and would move the controls under the pointer.
void makeRoomForTheButtons(const Program &program)
{
    program.waitUntilEditable();
    program.click("Device");
    AWAIT(!program.shows("Find devices"));
}

void raise(const Program &program)
{
    runTool("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(program.pid()),
                        "--name", "Sorvane Switch", "windowactivate", "--sync"});
}

} // namespace

class SettingUpASwitchTest : public QObject
{
    Q_OBJECT

private slots:
    void aNewUserMakesF5TypeAGreeting()
    {
        Program program;
        program.start();
        makeRoomForTheButtons(program);
        program.click("Settings");
        program.click("Buttons", "page tab");
        program.click("New empty button");
        program.click("Listen keyboard keys");
        program.click("Accept");
        screenshot("buttons-page");
        program.click("Settings");

        program.click("General settings for this button");
        program.element("Activators");
        program.root().findAll([](const Element &e) { return e.name() == "Key"; }).last().click();
        program.click("Press a key");
        tapKey("F5");
        program.element("F5");
        program.click("Add");
        program.element("Remove this key");
        screenshot("button-general-settings");
        tapKey("Escape");

        program.click("Text", "page tab");
        pasteInto(program.element("Type a new text", "text"), greeting);
        program.click("Add text to scanning list");
        screenshot("text-panel");
        {
            Editor editor;
            tapKey("F5"); // A new button's first press only introduces it.
            tapKey("F5");
            AWAIT_EQUAL(editor.text(), greeting);
            QVERIFY(!editor.events().contains("press F5"));
        }

        program.closeWindow();
        program.click("Save");
        QCOMPARE(program.waitForExit(), 0);
        program.start({"-m"});
        program.waitForLog("found 1 buttons");
        Editor editor;
        tapKey("F5");
        AWAIT_EQUAL(editor.text(), greeting);
    }

    void aHotkeyIsCapturedAndItsCommandLinesWorkInAShell()
    {
        Program program;
        startWithSwitches(program, {switchOn(F5, "Hotkey", {})}, {}, {});
        makeRoomForTheButtons(program);
        program.click("Add hotkey to scanning list");
        program.click("Settings for scaning item");
        program.click("Press a key");
        tapKey("shift+x");
        AWAIT(program.element("Shift").is(Element::State::Checked));
        screenshot("hotkey-settings");

        Editor editor;
        tapKey("F5");
        AWAIT_EQUAL(editor.text(), "X");

        raise(program);
        runInShell(program, program.element("Use this", "text"), &editor);
        AWAIT_EQUAL(editor.text(), "XX");

        raise(program);
        tapKey("Escape");
        program.click("General settings for this button");
        runInShell(program, program.element("Press button", "text"), &editor);
        AWAIT_EQUAL(editor.text(), "XXX");
        raise(program);
        runInShell(program, program.element("Use function", "text"), &editor);
        AWAIT_EQUAL(editor.text(), "XXXX");
    }

    void aShortcutDroppedIntoTheFolderIsOpenedBySwitchAndByCommand()
    {
        const QString name = R"(Tea's "on" $HOME `now`!)";
        Program program;
        const QString proof = program.path("opened");
        startWithSwitches(program, {switchOn(F5, "Favorite", {})}, {}, {});
        makeRoomForTheButtons(program);
        program.element("Add some favorites");

        program.writeFile("../Velmora/Sorvane Switch/Shortcuts/tea.desktop",
                          QString("[Desktop Entry]\nType=Application\nName=%1\nExec=touch \"%2\"\n")
                              .arg(name, proof)
                              .toUtf8());
        program.click(name, "check box");
        AWAIT(program.element(name, "check box").is(Element::State::Checked));
        screenshot("favorite-panel");
        tapKey("F5");
        AWAIT(QFile::remove(proof));

        program.click("Settings for scaning item");
        runInShell(program, program.element("Use this", "text"));
        AWAIT(QFile::remove(proof));
    }
};

QTEST_GUILESS_MAIN(SettingUpASwitchTest)
#include "tst_settingupaswitch.moc"
