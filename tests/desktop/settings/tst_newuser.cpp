#include "support/desktop/steps.h"

#include <QDir>

using namespace desktop;

namespace {

void openPage(const Program &program, const QString &page)
{
    program.waitUntilEditable();
    if (!program.shows(page, "page tab")) {
        // Its rows would push the end of a page out of the window.
        program.element("Device", "push button").activate();
        AWAIT(!program.shows("Find devices"));
        program.element("Settings", "push button").activate();
    }
    program.click(page, "page tab");
}

void makeAChange(const Program &program)
{
    openPage(program, "Program settings");
    program.click("Launch on Windows startup");
    program.element("Save changes");
}

/// A change in the Parvel edition, which saves on closing, with a folder where its file would go,
/// as a save fails on a full or read-only disk.
void changeWhatCannotBeSaved(Program &program)
{
    program.start();
    openPage(program, "Program settings");
    program.click("Launch on Windows startup");
    AWAIT(program.element("Launch on Windows startup").is(Element::State::Checked));
    QVERIFY(QDir().mkpath(program.path("config.json/in the way")));
}

void enterColor(const QString &code)
{
    AWAIT_EQUAL(activeWindowTitle(), "Choose a color");
    tapKey("alt+h");
    tapKey("ctrl+a");
    typeText(code);
    tapKey("Return");
}

} // namespace

class NewUser : public QObject
{
    Q_OBJECT

private slots:
    void colourAndLanguageOutlastARestart()
    {
        Program program;
        program.start();
        program.waitUntilEditable();
        screenshot("first-start");
        makeAChange(program);
        screenshot("program-settings");

        openPage(program, "Colors");
        program.click("Window color", "push button");
        enterColor("#ffee00");
        program.element("Custom");
        screenshot("colors");

        openPage(program, "Program settings");
        program.click("Swedish");
        program.click("No");
        program.closeWindow();
        program.element("Discard");
        screenshot("save-question");
        AWAIT_EQUAL(activeWindowTitle(), "Unsaved changes");
        tapKey("Return");
        QCOMPARE(program.waitForExit(), 0);

        const QJsonValue colors = program.document("config").value("colors");
        QCOMPARE(colors["customTheme"]["bGColor"].toString(), "#ffee00");
        QCOMPARE(program.document("locale").value("defaultLayout").toInt(), 7);
        program.start();
        program.waitForLog("Setting locale 'sv_SE'");
        program.element("Inställningar");
    }

    void theTrayIconBringsUpTheWindow()
    {
        Program program;
        program.start({"--minimized"});
        program.waitUntilEditable();
        QVERIFY(!program.shows("Settings"));

        clickTrayIcon();
        AWAIT_EQUAL(activeWindowTitle(), "Sorvane Switch");
        runTool("xdotool", {"getactivewindow", "windowminimize"});
        AWAIT(!runTool("wmctrl", {"-l"}).contains("Sorvane Switch"));

        clickTrayIcon();
        AWAIT_EQUAL(activeWindowTitle(), "Sorvane Switch");
        program.closeWindow();
        QCOMPARE(program.waitForExit(), 0);
    }

    void aLanguageChoiceCanBeTakenBack()
    {
        Program program;
        program.start();
        openPage(program, "Program settings");
        program.click("German");
        program.click("No");
        program.click("English");
        AWAIT(program.element("English").is(Element::State::Checked));
        program.closeWindow();
        QCOMPARE(program.waitForExit(), 0);
        QCOMPARE(program.document("locale").value("current").toString(), "en_US");
    }

    void aBackupIsMadeAndRestored()
    {
        Program program;
        program.writeDocument("config", {{"colors", QJsonObject{{"currentTheme", 2}}}});
        program.start();
        openPage(program, "Program settings");
        program.element("Make backup").activate();
        QDir backups(program.path("backups"));
        AWAIT_EQUAL(backups.entryList({"*.swbk"}).size(), 1);

        const QString renamed = "åter ställ 100%_1.swbk";
        QVERIFY(backups.rename(backups.entryList({"*.swbk"}).first(), renamed));
        program.writeDocument("config", {{"colors", QJsonObject{{"currentTheme", 1}}}});
        makeAChange(program);
        program.element("Load backup").activate();
        program.element("Accept").activate();
        AWAIT_EQUAL(activeWindowTitle(), "Choose a file");
        program.click(renamed);
        program.click("Open", "push button");
        QCOMPARE(program.waitForExit(), 0);

        program.start();
        openPage(program, "Colors");
        program.element("Console");
    }

    void aFailedSaveIsReportedAndEndsNothing()
    {
        Program program;
        program.start();
        makeAChange(program);
        QVERIFY(QDir().mkpath(program.path("config.json/in the way")));
        program.closeWindow();
        program.click("Save");
        program.click("OK");

        program.closeWindow();
        program.click("Discard");
        QCOMPARE(program.waitForExit(), 0);
    }

    void theParvelEditionSavesWithoutAsking()
    {
        Program program(Program::Edition::Parvel);
        program.start();
        openPage(program, "Program settings");
        program.click("Launch on Windows startup");
        AWAIT(program.element("Launch on Windows startup").is(Element::State::Checked));
        screenshot("parvel");
        QVERIFY(!program.shows("Save changes"));
        program.closeWindow();
        QCOMPARE(program.waitForExit(), 0);
        QVERIFY(program.document("config").contains("startup"));
    }

    void theParvelEditionStaysOpenWhenItCannotSave()
    {
        Program program(Program::Edition::Parvel);
        changeWhatCannotBeSaved(program);
        program.closeWindow();
        program.element("The settings could not be saved. Check that there is room on the disk.");
        program.click("OK");
        QVERIFY(program.isRunning() && program.shows("Launch on Windows startup"));

        QVERIFY(QDir(program.path("config.json")).removeRecursively());
        program.closeWindow();
        QCOMPARE(program.waitForExit(), 0);
        QVERIFY(program.document("config").contains("startup"));
    }

    void theParvelEditionClosesWithoutSavingOnlyWhenToldTo()
    {
        Program program(Program::Edition::Parvel);
        changeWhatCannotBeSaved(program);
        const QString failure =
            "The settings could not be saved. Check that there is room on the disk.";
        for (const char *key : {"Return", "Escape"}) {
            program.closeWindow();
            program.element(failure);
            AWAIT_EQUAL(activeWindowTitle(), "Error");
            tapKey(key);
            AWAIT(!program.shows(failure));
            QVERIFY(program.isRunning());
        }

        program.closeWindow();
        program.element(failure);
        screenshot("parvel-cannot-save");
        // Any attempt to save from now on would succeed.
        QVERIFY(QDir(program.path("config.json")).removeRecursively());
        program.click("Close without saving");
        QCOMPARE(program.waitForExit(), 0);
        QVERIFY(!program.document("config").contains("startup"));
    }
};

QTEST_GUILESS_MAIN(NewUser)
#include "tst_newuser.moc"
