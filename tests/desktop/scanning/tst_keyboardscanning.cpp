// The on-screen keyboard, used with one key to write in another program.

#include "support/desktop/steps.h"
#include "support/desktop/switches.h"

using namespace desktop;

class KeyboardScanningTest : public QObject
{
    Q_OBJECT

private slots:
    void writesWithOneKey()
    {
        Program program;
        startWithSwitches(program, {switchOn(F5, "Key", keyboardFunction())});
        Editor editor;
        const Keyboard keyboard(program, "F5");

        keyboard.chooseAlternative("h");
        AWAIT_EQUAL(editor.text(), "H");
        keyboard.choose("a");
        keyboard.choose("b");
        AWAIT_EQUAL(editor.text(), "Hab");
        keyboard.choose("Backspace");
        keyboard.choose("Symbols");
        screenshot("keyboard-symbols");
        keyboard.choose("?");

        AWAIT_EQUAL(editor.text(), "Ha?");
        QVERIFY(editor.hasFocus());
    }
};

QTEST_GUILESS_MAIN(KeyboardScanningTest)
#include "tst_keyboardscanning.moc"
