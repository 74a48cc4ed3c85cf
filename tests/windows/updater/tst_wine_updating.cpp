// The Windows programs under Wine, against a real update service, as a user starts and answers
// them: the updater fetches the installer, checks its signature and starts it, and the main
// program makes way for it.

#include "support/desktop/steps.h"
#include "support/updater/webserver.h"
#include "support/wine/prefix.h"

#include <QDeadlineTimer>
#include <QJsonDocument>

using namespace desktop;

class TestWineUpdating : public QObject
{
    Q_OBJECT

    // Wine checks no elliptic-curve signature.
    Authority authority{Authority::Keys::Rsa};
    WebServer server{authority};
    WinePrefix windows;
    QTemporaryDir installation;
    QTemporaryDir scratch;
    QProcess program;
    QProcess updater;

    QString downloaded() const
    {
        return windows.userPath("AppData/Local/cache/Sorvane Switch Updates/setup-2.0.exe");
    }
    QString installed(const QString &file) const
    {
        return windows.drivePath("Program Files/Sorvane Switch/" + file);
    }
    /// The installer makes it last.
    QString menuEntry() const
    {
        return windows.drivePath(
            "ProgramData/Microsoft/Windows/Start Menu/Programs/Sorvane Switch/Sorvane Switch.lnk");
    }
    QString log() const
    {
        return contentOf(windows.userPath("AppData/Roaming/Sorvane Switch/log.txt"));
    }
    bool updaterRuns() const { return QFile::exists(windows.userPath(".lumoupdate.lock")); }

    void offer(const QString &publisher)
    {
        const QString installer = scratch.filePath("setup.exe");
        QFile::remove(installer);
        QFile::copy(INSTALLER, installer);
        if (!publisher.isEmpty())
            authority.sign(installer, publisher);

        const QJsonObject update{{"version", "2.0"},
                                 {"fullInstallerUrl", server.url("/setup-2.0.exe").toString()},
                                 {"fullInstallerArgs", "/S"},
                                 {"notes", "Scanning is smoother."}};
        server.resources["/check"] =
            WebServer::answer(QJsonDocument(QJsonObject{{"appUpdate", update}}).toJson());
        server.resources["/setup-2.0.exe"] = WebServer::file(contentOf(installer));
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

    /// Starts the updater as the user would, and agrees to download and to install.
    void updateByHand()
    {
        windows.start(updater, installation.filePath("lumoupdate.exe"));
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
        runTool("cp", {"-a", "--symbolic-link", WINDOWS_PROGRAMS "/.", installation.path()});
        putFile(installation.filePath("lumoupdate.ini"),
                QString("serviceUrl=%1\npublisher=Velmora, Oy\n")
                    .arg(server.url("/check").toString())
                    .toUtf8());

        // The main program starts an updater of its own, which finds nothing and ends.
        server.resources["/check"] = WebServer::answer("{}");
        // In the tray, as it starts with the computer: a window of its own could come up over the
        // updater's questions.
        windows.start(program, installation.filePath("lumoswitch.exe"), {"-m"});
        AWAIT(log().contains("Main: Accepting changes"));
        AWAIT(!server.requests.isEmpty());
        AWAIT(!updaterRuns());
    }

    void cleanupTestCase()
    {
        program.kill();
        program.waitForFinished(patienceMs);
    }

    void serviceWhoseAuthorityWindowsDoesNotTrustIsNotAsked()
    {
        const WinePrefix untrusting;
        const int asked = server.requests.size();
        QProcess updater;
        untrusting.start(updater, installation.filePath("lumoupdate.exe"));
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
        QVERIFY(!QFile::exists(installed("lumoswitch.exe")));
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY(!log().contains("termination request from lumoupdate"));
    }

    void genuineInstallerStartsSilentlyAndTheProgramMakesWay()
    {
        offer("Velmora, Oy");
        updateByHand();

        // Without /S it would wait for the user.
        AWAIT(QFile::exists(menuEntry()));
        QVERIFY(QFile::exists(installed("lumoupdate.exe")));
        AWAIT(program.state() == QProcess::NotRunning);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(log().contains("Received termination request from lumoupdate"));
    }
};

QTEST_GUILESS_MAIN(TestWineUpdating)
#include "tst_wine_updating.moc"
