// The Windows programs under Wine, against a real update service, as a user starts and answers
// them: the updater fetches the installer, checks its signature and starts it, and the main
// program makes way for it.

#include "support/desktop/steps.h"
#include "support/updater/webserver.h"
#include "support/wine/prefix.h"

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
    QString traceOfInstaller() const { return windows.userPath("installed.txt"); }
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
            authority.signProgram(installer, publisher);

        const QJsonObject update{{"version", "2.0"},
                                 {"fullInstallerUrl", server.url("/setup-2.0.exe").toString()},
                                 {"fullInstallerArgs", "/S"},
                                 {"notes", "Scanning is smoother."}};
        server.resources["/check"] =
            WebServer::answer(QJsonDocument(QJsonObject{{"appUpdate", update}}).toJson());
        server.resources["/setup-2.0.exe"] = WebServer::file(contentOf(installer));
    }

    /// Answers the next question of the updater with its first button.
    static void accept(const QString &step)
    {
        QString dialog;
        waitFor("the updater to ask " + step, [&] {
            dialog = WinePrefix::windows("Velmora Software Update").value(0);
            return !dialog.isEmpty();
        });
        screenshot("updater under Wine: " + step);
        tapKey("Return"); // Wine has given the new dialog the focus.
        waitFor("the updater to take the answer",
                [&] { return !WinePrefix::windows("Velmora Software Update").contains(dialog); });
    }

    /// Starts the updater as the user would, and agrees to download and to install.
    void updateByHand()
    {
        windows.start(updater, installation.filePath("lumoupdate.exe"));
        accept("whether to download");
        accept("whether to install");
        AWAIT(updater.state() == QProcess::NotRunning);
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
        windows.start(program, installation.filePath("lumoswitch.exe"));
        AWAIT(!server.requests.isEmpty());
        AWAIT(!updaterRuns());
    }

    void cleanupTestCase()
    {
        program.kill();
        program.waitForFinished(patienceMs);
    }

    void installerOfAnotherPublisherIsDeleted_data()
    {
        QTest::addColumn<QString>("publisher");
        QTest::newRow("unsigned") << "";
        QTest::newRow("another publisher") << "Velmora";
    }

    void installerOfAnotherPublisherIsDeleted()
    {
        QFETCH(QString, publisher);
        offer(publisher);
        updateByHand();

        QVERIFY(server.requests.last().path == "/setup-2.0.exe");
        QVERIFY(!QFile::exists(downloaded()));
        QVERIFY(!QFile::exists(traceOfInstaller()));
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY(!log().contains("termination request from lumoupdate"));
    }

    void genuineInstallerStartsSilentlyAndTheProgramMakesWay()
    {
        offer("Velmora, Oy");
        updateByHand();

        AWAIT_EQUAL(contentOf(traceOfInstaller()), "silent");
        AWAIT(program.state() == QProcess::NotRunning);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(log().contains("Received termination request from lumoupdate"));
    }
};

QTEST_GUILESS_MAIN(TestWineUpdating)
#include "tst_wine_updating.moc"
