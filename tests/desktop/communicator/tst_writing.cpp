#include "support/desktop/communicator.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"

using namespace desktop;

class WritingTest : public QObject
{
    Q_OBJECT

private slots:
    void theCurrentLineIsEditedAndTypedBack()
    {
        Program program;
        startWithSwitches(program, {switchOn(F5, "Key", {{"configMode", "fullScreen"}})});
        Communicator communicator(program);
        Editor editor;
        typeText("Good day");
        AWAIT_EQUAL(editor.text(), QString("Good day"));
        setClipboard("kept");

        tapKey("F5");
        AWAIT_EQUAL(communicator.message(), QString("Good day"));
        screenshot("write-mode");
        communicator.click({"Delete word", "o", "n", "e", "Write"});
        AWAIT_EQUAL(editor.text(), QString("Good one"));
        QCOMPARE(clipboardText(), "kept");

        tapKey("F5");
        communicator.click({"Clear", "Backspace"});
        AWAIT_EQUAL(editor.text(), QString());
        QVERIFY(!communicator.isOpen());

        tapKey("F5");
        communicator.click({"o", "k", "Enter"});
        AWAIT_EQUAL(editor.text(), QString("ok\n"));
    }
};

QTEST_GUILESS_MAIN(WritingTest)
#include "tst_writing.moc"
