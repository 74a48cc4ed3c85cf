#include "core/externalcommandlistener.h"
#include "core/secondopenlistener.h"
#include "platform/instance_lock.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>

#include <algorithm>
#include <iterator>

using namespace desktop;

namespace {

constexpr int laterStartExitCode = 255;
const char commandTaken[] = "Recived external command";

QVariant closedInOrder(const Program &program)
{
    return QSettings(program.settingsFile(), QSettings::NativeFormat).value("closedSuccesfully");
}

QStringList crashCopies(const Program &program)
{
    return QDir(program.path("Logs")).entryList({"crashLog*.txt"});
}

/// Makes the test itself the running instance.
auto becomeFirstInstance()
{
    return platform::tryLockInstance("ef66c645-85e1-4ffc-ab36-736b99918fae");
}

/// A plain start that is to end with a message: waits for that, and dismisses it.
void expectMessage(const QProcessEnvironment &environment, const QString &message)
{
    Program start;
    start.environment = environment;
    start.start();
    start.element(message);
    screenshot("start-message");
    start.click("OK");
    QCOMPARE(start.waitForExit(), laterStartExitCode);
}

} // namespace

class StartsTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyARunThatDidNotEndInOrderLeavesACrashCopy()
    {
        Program program;
        program.start();
        QCOMPARE(program.runAgain({"--button", "1"}), laterStartExitCode);
        program.closeWindow();
        QCOMPARE(program.waitForExit(), 0);
        QVERIFY(closedInOrder(program).toBool());
        QCOMPARE(program.readFile("log.txt").count("Application::launchMain"), 1);

        program.start({"--minimized"});
        program.kill();
        QCOMPARE(crashCopies(program), QStringList());
        const QByteArray lastLog = program.readFile("log.txt");

        program.start({"--minimized"});
        QCOMPARE(crashCopies(program).size(), 1);
        QCOMPARE(program.readFile("Logs/" + crashCopies(program).first()), lastLog);
    }

    void helpVersionAndMistakesTouchNothing()
    {
        Program program;
        program.writeFile("log.txt", "the last run");
        QCOMPARE(program.runAgain({"--help"}), 0);
        QCOMPARE(program.runAgain({"--version"}), 0);
        QCOMPARE(program.runAgain({"--buton", "1"}), 1);

        QCOMPARE(program.readFile("log.txt"), "the last run");
        QCOMPARE(crashCopies(program), QStringList());
        QCOMPARE(closedInOrder(program), QVariant());
    }

    void laterStartHandsOverItsWish()
    {
        const auto lock = becomeFirstInstance();
        QVERIFY(*lock);
        ExternalCommandListener ring;
        QVERIFY(ring.initialiseMemory());
        SecondOpenListener flag;
        QSignalSpy commands(&ring, &ExternalCommandListener::executeCommand);
        QSignalSpy fullScreen(&flag, &SecondOpenListener::openFullScreen);

        Program program;
        program.environment.insert("LC_ALL", "C");
        QCOMPARE(program.runAgain({"-b", "-1", "-f", "2", "-t", "Sänky \"☀\""}),
                 laterStartExitCode);
        QCOMPARE(program.runAgain({"-b", "1", "-f", "2", "-t", QString(251, 'x')}),
                 laterStartExitCode);
        QVERIFY(ring.checkMemory());
        QVERIFY(!ring.checkMemory());
        QCOMPARE(commands.first(), (QVariantList{-1, 2, "Sänky \"☀\""}));
        flag.checkMemory(true);
        QCOMPARE(fullScreen.size(), 0);

        QCOMPARE(program.runAgain({}), laterStartExitCode);
        flag.checkMemory(true);
        QCOMPARE(fullScreen.size(), 1);
        QVERIFY(!QFile::exists(program.path("log.txt")));
    }

    void startAfterAKillWorksAndReplaysNothing()
    {
        Program program;
        program.start({"--minimized"});
        program.kill();

        ExternalCommandListener leftBehind;
        QVERIFY(leftBehind.initialiseMemory() && leftBehind.writeToMemory(1));
        program.start({"--minimized"});
        QVERIFY(!leftBehind.checkMemory());

        AWAIT(SecondOpenListener::requestFullScreen() == SecondOpenListener::Answer::Refused);
        expectMessage(program.environment, "Application is already running.");
        QCOMPARE(program.log().count(commandTaken), 0);

        QCOMPARE(program.runAgain({"--button", "2"}), laterStartExitCode);
        program.waitForLog(commandTaken);
    }

    void aFreshStartLogsNoMissingLayout()
    {
        Program program;
        program.start({"--minimized"});
        QVERIFY(!program.log().contains("no layout found"));
    }

    void aStartRemovesOnlyWhatAKilledSaveLeftBehind()
    {
        const QStringList leftBehind = {"config.json.hfUgbM", "en_US_bigram.trie.lKpXzT",
                                        "backups/ConfigBackup_Automatic.swbk.yufZVN",
                                        "noiseModels/Clap.txt.new"};
        const QStringList users = {"config.json.backup", "config.json.Backup",
                                   "config.json.BACKUP", "config.json.new",
                                   "notes.txt.fBzkcS",   "noiseModels/Clap.txt.ctejyo"};
        Program program;
        const auto present = [&](const QStringList &files) {
            QStringList found;
            std::copy_if(files.begin(), files.end(), std::back_inserter(found),
                         [&](const QString &file) { return QFile::exists(program.path(file)); });
            return found;
        };
        for (const QString &file : leftBehind + users)
            program.writeFile(file, "{");
        program.start({"--minimized"});

        AWAIT_EQUAL(present(leftBehind), QStringList());
        QCOMPARE(present(users), users);
    }

    void startWithoutALockSaysSo()
    {
        QProcessEnvironment environment = Program().environment;
        QVERIFY(QDir().mkpath(QDir::tempPath() + "/run/ef66c645-85e1-4ffc-ab36-736b99918fae.lock"));
        environment.insert("XDG_RUNTIME_DIR", QDir::tempPath() + "/run");
        expectMessage(environment, "Could not create mutex.");
    }

    void usersLanguageOverridesTheSystems()
    {
        const auto help = [](Program &program) {
            program.environment.insert("LC_ALL", "de_DE.UTF-8");
            program.launch({"--help"});
            program.waitForExit();
            return program.log();
        };
        Program program;
        QVERIFY(help(program).contains("Optionen:"));
        program.writeDocument("locale", {{"current", "en_US"}});
        QVERIFY(help(program).contains("Options:"));
    }

    void withoutOpenGlTwoTheWindowsAreDrawnInSoftware()
    {
        const char drawnInSoftware[] = "the windows are drawn in software";
        Program program;
        program.environment.insert("MESA_GL_VERSION_OVERRIDE", "1.1");
        startWithSwitches(program, {switchOn(F5, "Key", keyboardFunction())}, {}, {});
        program.element("Device", "push button"); // the settings window
        const Editor editor;
        Keyboard(program, "F5").choose("b");
        AWAIT_EQUAL(editor.text(), "b");
        screenshot("drawn in software");
        QCOMPARE(program.log().count(drawnInSoftware), 1);
        program.kill();

        program.environment.remove("MESA_GL_VERSION_OVERRIDE");
        program.start({"-m"});
        QVERIFY(!program.log().contains(drawnInSoftware));
    }
};

QTEST_GUILESS_MAIN(StartsTest)
#include "tst_starts.moc"
