// What changes in the settings window do to the on-screen keyboard.

#include "support/desktop/steps.h"
#include "support/desktop/switches.h"

using namespace desktop;

class KeyboardSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void typesWithAnEditedCopyAfterARestart()
    {
        Program program;
        startWithSwitches(program, {switchOn(F5, "Key", keyboardFunction())}, {}, {});
        program.waitUntilEditable();
        for (const char *control : {"Change", "Copy ABC (eng)", "Edit ABC (eng)-Copy", "a"})
            program.element(control, "push button").activate();
        program.click("Key", "text");
        tapKey("ctrl+a");
        typeText("hello");
        AWAIT(program.element("Unicode", "text").text().endsWith("\\u6c\\u6f"));
        program.click("Back");
        program.click("Back");
        program.click("ABC (eng)-Copy", "check box");
        program.click("Ok");
        AWAIT(!program.shows("Layout editting"));
        program.click("Save changes");
        AWAIT(!program.shows("Save changes"));
        program.closeWindow();
        QCOMPARE(program.waitForExit(), 0);

        program.start({"-m"});
        program.waitForLog("found 1 buttons");
        Editor editor;
        Keyboard(program, "F5").choose("a");

        AWAIT_EQUAL(editor.text(), "hello");
    }

    void removingTheButtonFreesTheKeyboard()
    {
        Program program;
        startWithSwitches(
            program,
            {switchOn(F5, "Key", keyboardFunction()), switchOn(F6, "Key", keyboardFunction())}, {},
            {});
        const Keyboard first(program, "F5");
        first.open();

        program.element("Remove this button").activate();
        program.element("Yes").activate();
        first.waitUntilClosed();

        Editor editor;
        Keyboard(program, "F6").choose("a");
        AWAIT_EQUAL(editor.text(), "a");
    }
};

QTEST_GUILESS_MAIN(KeyboardSettingsTest)
#include "tst_keyboardsettings.moc"
