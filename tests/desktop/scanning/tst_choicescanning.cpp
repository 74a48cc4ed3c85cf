// The dialogs in which one of a button's texts is chosen.

#include "support/desktop/steps.h"
#include "support/desktop/switches.h"

using namespace desktop;

class ChoiceScanningTest : public QObject
{
    Q_OBJECT

private slots:
    void choosesAmongThreeTexts_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("title");
        QTest::newRow("texts") << "image://gfx/Ab.svg"
                               << "Text strings";
        QTest::newRow("pictures") << "image://gfx/home.svg"
                                  << "Favorites";
    }

    void choosesAmongThreeTexts()
    {
        QFETCH(QString, picture);
        QFETCH(QString, title);
        QJsonObject settings = texts({"Yes. ", "No. "});
        QJsonArray items = settings["items"].toArray();
        items.append(
            QJsonObject{{"string", "Take me home."}, {"active", true}, {"image", picture}});
        settings["items"] = items;
        Program program;
        startWithSwitches(program, {switchOn(F5, "Text", settings)},
                          {{"stepping", briskScanning()}});
        Editor editor;
        const ScanningWindow dialog(program, "F5", title);

        dialog.open();
        screenshot(QString("choice-") + QTest::currentDataTag());
        dialog.chooseEntry("No. ");
        dialog.chooseEntry("Take me home.");

        AWAIT_EQUAL(editor.text(), "No. Take me home.");
        QVERIFY(editor.hasFocus());
    }

    void fallsOutAndStartsAgain()
    {
        Program program;
        const QJsonObject once{{"delay", 2000}, {"repeats", 1}};
        startWithSwitches(program, {switchOn(F5, "Text", texts({"one", "two"}))},
                          {{"stepping", once}});
        Editor editor;
        const ScanningWindow dialog(program, "F5", "Text strings");
        dialog.open();
        dialog.waitUntilClosed();

        runTool("xdotool", {"key", "F5", "F5"});

        AWAIT_EQUAL(editor.text(), "one");
        QVERIFY(editor.hasFocus());
    }

    void twoButtonsShareOneDialog()
    {
        Program program;
        startWithSwitches(
            program,
            {switchOn(F5, "Text", texts({"a", "b"})), switchOn(F6, "Text", texts({"x", "y"}))},
            {{"stepping", briskScanning()}});
        Editor editor;
        const ScanningWindow first(program, "F5", "Text strings");
        first.open();

        tapKey("F6");
        program.waitForLog("tried to use stepping while it was owned by someone else");
        first.chooseEntry("b");
        ScanningWindow(program, "F6", "Text strings").chooseEntry("y");

        AWAIT_EQUAL(editor.text(), "by");
    }
};

QTEST_GUILESS_MAIN(ChoiceScanningTest)
#include "tst_choicescanning.moc"
