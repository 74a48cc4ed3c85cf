// The installed Windows programs under Wine, against a real update service, as a user starts and
// answers them: the updater fetches the installer, checks its signature and starts it, and the
// installer replaces the programs once the main program has made way for it.

#include "support/desktop/steps.h"
#include "support/updater/webserver.h"
#include "support/wine/prefix.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>

using namespace desktop;

namespace {

/// Where the installer puts the programs, as Windows names it.
const QString installationFolder = "C:/Program Files/Sorvane Switch";
const QStringList programs{"lumoswitch.exe", "lumoupdate.exe"};
/// Set on the installed programs, as on those of an earlier version: the update's have another.
const QDateTime earlier(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

} // namespace

class TestWineUpdating : public QObject
{
    Q_OBJECT

    // Wine checks no elliptic-curve signature.
    Authority authority{Authority::Keys::Rsa};
    WebServer server{authority};
    WinePrefix windows;
    QTemporaryDir scratch;
    Program program{installationFolder + "/lumoswitch.exe", windows.environment()};

    QString downloaded() const
    {
        return windows.userPath("AppData/Local/cache/Sorvane Switch Updates/setup-2.0.exe");
    }
    QString installed(const QString &file) const
    {
        return windows.drivePath("Program Files/Sorvane Switch/" + file);
    }
    /// Whether an installer has written the installed file since the test installed it first.
    bool replaced(const QString &file) const
    {
        return QFileInfo(installed(file)).lastModified() != earlier;
    }
    /// The installer makes it last.
    QString menuEntry() const
    {
        return windows.drivePath(
            "ProgramData/Microsoft/Windows/Start Menu/Programs/Sorvane Switch/Sorvane Switch.lnk");
    }
    bool updaterRuns() const { return QFile::exists(windows.userPath(".lumoupdate.lock")); }
    /// Wine names each process by its Windows program, and this test sees only its own.
    static bool downloadedInstallerRuns()
    {
        for (const QString &process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
            if (contentOf("/proc/" + process + "/cmdline").contains("setup-2.0.exe"))
                return true;
        }
        return false;
    }

    void offer(const QString &publisher, const QString &version = "2.0")
    {
        const QString installer = scratch.filePath("setup.exe");
        QFile::remove(installer);
        QFile::copy(INSTALLER, installer);
        if (!publisher.isEmpty())
            authority.sign(installer, publisher);

        const QString file = "/setup-" + version + ".exe";
        const QJsonObject update{{"version", version},
                                 {"fullInstallerUrl", server.url(file).toString()},
                                 {"fullInstallerArgs", "/S"},
                                 {"notes", "Scanning is smoother."}};
        server.resources["/check"] =
            WebServer::answer(QJsonDocument(QJsonObject{{"appUpdate", update}}).toJson());
        server.resources[file.toUtf8()] = WebServer::file(contentOf(installer));
    }

    /// Answers the next question of the updater with its first button.
    static void accept(const QString &step, const std::function<bool()> &taken)
    {
        const auto question = [] {
            return WinePrefix::windows("Velmora Software Update").value(0);
        };
        waitFor("the updater to ask " + step, [&] { return !question().isEmpty(); });
        screenshot("updater under Wine: " + step);
        // Now and then Wine gives the foreground to another of its windows, or loses the first key
        // that reaches a question which has only just come up. The user then clicks on the
        // question's caption, which makes it the window that takes the keys, and presses again.
        waitFor("the updater to take the answer", [&] {
            const QString window = question();
            if (!taken() && !window.isEmpty()) {
                runTool("xdotool", {"mousemove", "--window", window, "40", "8", "click", "1"});
                runTool("xdotool", {"windowfocus", window});
                if (runTool("xdotool", {"getwindowfocus"}) == window)
                    tapKey("Return");
            }
            for (const QDeadlineTimer deadline(3000); !deadline.hasExpired() && !taken();)
                QTest::qWait(20);
            return taken();
        });
    }

    /// Starts the installed updater as the user would, and agrees to download and to install.
    void updateByHand()
    {
        QProcess updater;
        windows.start(updater, installationFolder + "/lumoupdate.exe");
        accept("whether to download", [&] {
            return !server.requests.isEmpty() && server.requests.last().method == "GET"
                   && server.requests.last().path == "/setup-2.0.exe";
        });
        accept("whether to install", [&] { return updater.state() == QProcess::NotRunning; });
        QCOMPARE(updater.exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        windows.trust(authority.rootFile());
        windows.run("wine", {INSTALLER, "/S"});
        // As an administrator adds it.
        putFile(installed("lumoupdate.ini"), QString("serviceUrl=%1\npublisher=Velmora, Oy\n")
                                                 .arg(server.url("/check").toString())
                                                 .toUtf8());
        for (const QString &name : programs) {
            runTool("touch", {"--date", earlier.toString(Qt::ISODate), installed(name)});
            QVERIFY(!replaced(name));
        }

        // The main program starts an updater of its own, which finds nothing and ends.
        server.resources["/check"] = WebServer::answer("{}");
        // In the tray, as it starts with the computer: a window of its own could come up over the
        // updater's questions.
        program.launch({"-m"});
        program.waitUntilEditable();
        AWAIT(!server.requests.isEmpty());
        AWAIT(!updaterRuns());
    }

    void serviceWhoseAuthorityWindowsDoesNotTrustIsNotAsked()
    {
        const WinePrefix untrusting;
        const int asked = server.requests.size();
        QProcess updater;
        untrusting.start(updater, installed("lumoupdate.exe"));
        accept("to acknowledge that the check failed",
               [&] { return updater.state() == QProcess::NotRunning; });
        QCOMPARE(server.requests.size(), asked);
    }

    void installerNotSignedByThePublisherIsDeleted_data()
    {
        QTest::addColumn<QString>("publisher");
        QTest::newRow("unsigned") << "";
        QTest::newRow("another publisher") << "Velmora";
    }

    void installerNotSignedByThePublisherIsDeleted()
    {
        QFETCH(QString, publisher);
        offer(publisher);
        updateByHand();

        QVERIFY(!QFile::exists(downloaded()));
        for (const QString &name : programs)
            QVERIFY2(!replaced(name), qPrintable(name));
        QVERIFY(program.isRunning());
        QVERIFY(!program.log().contains("termination request from lumoupdate"));
    }

    void genuineInstallerReplacesTheProgramsOnceTheyHaveQuit()
    {
        offer("Velmora, Oy");
        updateByHand();

        // With /S the installer asks nothing. Windows lets no one write the file of a running
        // program, so it waits until both programs have quit.
        QCOMPARE(program.waitForExit(), 0);
        QVERIFY(program.log().contains("Received termination request from lumoupdate"));
        for (const QString &name : programs)
            AWAIT(replaced(name));
        AWAIT(QFile::exists(menuEntry()));
    }

    void serviceThatOffersTheInstalledVersionBringsNoQuestion()
    {
        offer("Velmora, Oy", PROGRAM_VERSION);
        // Windows removes no program that still runs.
        AWAIT(!downloadedInstallerRuns());
        const int asked = server.requests.size();

        // As the main program starts it: any update would leave it waiting in the tray.
        QProcess updater;
        windows.start(updater, installationFolder + "/lumoupdate.exe", {"--tray"});
        AWAIT(updater.state() == QProcess::NotRunning);
        QCOMPARE(updater.exitCode(), 0);
        QCOMPARE(server.requests.size(), asked + 1);
        QVERIFY(!QFile::exists(downloaded())); // left by the update before
    }
};

QTEST_GUILESS_MAIN(TestWineUpdating)
#include "tst_wine_updating.moc"
