// Both programs, installed in a folder of their own, against a real update service.

#include "support/desktop/steps.h"
#include "support/updater/webserver.h"

#include <QJsonDocument>
#include <QLockFile>
#include <QSettings>

#include <optional>

using namespace desktop;

class TestUpdating : public QObject
{
    Q_OBJECT

    Authority authority;
    WebServer server{authority};
    QTemporaryDir installation;
    std::optional<QTemporaryDir> scratch;
    std::optional<Program> program;
    QProcess byHand;

    QString downloaded() const { return scratch->filePath("Sorvane Switch Updates/setup"); }
    QString traceOfInstaller() const { return scratch->filePath("installed"); }
    QVariant stored(const QString &key) const
    {
        return QSettings(program->settingsFile(), QSettings::NativeFormat).value(key);
    }

    QByteArray installerSignedBy(const QString &publisher, const QByteArray &start = "#!/bin/sh")
    {
        const QString file = scratch->filePath("original");
        putFile(file, start + "\necho \"$@\" >" + traceOfInstaller().toUtf8() + "\nexit\n"
                          + QByteArray(4000, '#'));
        if (!publisher.isEmpty())
            authority.sign(file, publisher);
        return contentOf(file);
    }

    void offer(const QByteArray &installer, const QString &version = "2.0")
    {
        const QJsonObject update{{"version", version},
                                 {"fullInstallerUrl", server.url("/setup").toString()},
                                 {"fullInstallerArgs", "--quiet"},
                                 {"notes", "Scanning is smoother."}};
        server.resources["/check"] =
            WebServer::answer(QJsonDocument(QJsonObject{{"appUpdate", update}}).toJson());
        server.resources["/setup"] = WebServer::file(installer);
    }

    /// 0 when no updater runs.
    static qint64 updaterPid()
    {
        qint64 pid = 0;
        QLockFile(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/.lumoupdate.lock")
            .getLockInfo(&pid, nullptr, nullptr);
        return pid;
    }

    static Element inUpdater(const QString &name)
    {
        Element found;
        waitFor(name, [&] { return bool(found = Element::ofProcess(updaterPid()).find(name)); });
        return found;
    }

    static void answer(const QString &question, const QString &button)
    {
        inUpdater(button);
        inUpdater(question);
        screenshot("updater " + question);
        inUpdater(button).click();
    }

    void startUpdaterByHand()
    {
        byHand.setProcessEnvironment(program->environment);
        byHand.start(installation.filePath("lumoupdate"), QStringList());
    }

    void waitForUpdaterToEnd()
    {
        waitFor("the updater to end",
                [&] { return byHand.state() == QProcess::NotRunning && updaterPid() == 0; });
    }

    void closeProgram()
    {
        program->closeWindow();
        QCOMPARE(program->waitForExit(), 0);
    }

private slots:
    void initTestCase()
    {
        authority.trustInChildProcesses();
        for (const QString name : {"lumoswitch", "lumoupdate"})
            QVERIFY(QFile::copy(Program::executable(name), installation.filePath(name)));
        putFile(installation.filePath("lumoupdate.ini"),
                QString("serviceUrl=%1\npublisher=Velmora, Oy\ntrustedRoots=%2\n")
                    .arg(server.url("/check").toString(), authority.rootFile())
                    .toUtf8());
    }

    void init()
    {
        scratch.emplace();
        program.emplace();
        program->file = installation.filePath("lumoswitch");
        program->environment.insert("XDG_CACHE_HOME", scratch->path());
        server.resources.clear();
    }

    void cleanup() { program.reset(); }

    void interruptedDownloadIsResumedAndInstalled()
    {
        offer(installerSignedBy("Velmora, Oy"));
        server.resources["/setup"].stopsAfter = 1200;
        program->start();
        inUpdater("Sorvane Switch software update is available").click();
        answer("An update is available", "Download now");
        AWAIT_EQUAL(QFileInfo(downloaded() + ".part").size(), 1200);
        QCOMPARE(QFileInfo(QFileInfo(downloaded()).path()).permissions() & 0x77, 0);

        closeProgram();
        waitForUpdaterToEnd();

        server.resources["/setup"].stopsAfter = -1;
        program->start();
        inUpdater("Sorvane Switch software update is available").click();
        answer("An update is available", "Download now");
        inUpdater("Sorvane Switch version 2.0 has been downloaded and is ready to be installed")
            .click();
        QVERIFY(server.requests.last().headers["range"].startsWith("bytes=1200-"));
        answer("The update is ready to install", "Install");

        AWAIT_EQUAL(contentOf(traceOfInstaller()), "--quiet\n");
        QCOMPARE(program->waitForExit(), 0);
        waitForUpdaterToEnd();
        for (const QString key :
             {"Update/InstallerExe", "Update/InstallerVersion", "Update/InstallerArguments"})
            QVERIFY2(!stored(key).isValid(), qPrintable(key));
    }

    void offerOfTheInstalledVersionIsNoUpdate()
    {
        offer({}, PROGRAM_VERSION);
        const QString strayInstaller = QFileInfo(downloaded()).path() + "/setup-1.0.1";
        putFile(strayInstaller, "left by an earlier update");
        program->start();
        program->waitForLog("terminating, exit code 0"); // in tray mode, without a word
        waitForUpdaterToEnd();
        QVERIFY(!QFile::exists(strayInstaller));

        startUpdaterByHand();
        answer("No updates found", "OK");
        waitForUpdaterToEnd();
        closeProgram();
    }

    void programStaysWhenTheInstallerDoesNotStart_data()
    {
        QTest::addColumn<QString>("publisher");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<bool>("isKept");
        QTest::newRow("unsigned") << "" << QByteArray("#!/bin/sh") << false;
        QTest::newRow("another publisher") << "Velmora" << QByteArray("#!/bin/sh") << false;
        QTest::newRow("no program") << "Velmora, Oy" << QByteArray("#!/missing") << true;
    }

    void programStaysWhenTheInstallerDoesNotStart()
    {
        QFETCH(QString, publisher);
        QFETCH(QByteArray, start);
        program->start();
        program->waitForLog("terminating, exit code 0"); // its own updater found no service
        waitForUpdaterToEnd();

        offer(installerSignedBy(publisher, start));
        startUpdaterByHand();
        answer("An update is available", "Download now");
        answer("The update is ready to install", "Install");
        waitForUpdaterToEnd();

        QTEST(QFile::exists(downloaded()), "isKept");
        QTEST(stored("Update/InstallerExe").isValid(), "isKept");
        closeProgram();
        QVERIFY(!program->log().contains("termination request from lumoupdate"));
        QVERIFY(!QFile::exists(traceOfInstaller()));
    }

    void commandLinePressLeavesTheUpdaterAlone()
    {
        offer({});
        program->start();
        const Element message = inUpdater("Sorvane Switch software update is available");
        program->runAgain({"--button", "1"});
        message.click();
        inUpdater("Do not show this message again").click();
        answer("An update is available", "Ignore");
        waitForUpdaterToEnd();
        QVERIFY(!program->log().contains("termination request from app"));
        QVERIFY(stored("Update/InhibitUpdateNotifications").toBool());
    }

    void onlyCancelStopsTheDownload()
    {
        offer(installerSignedBy("Velmora, Oy"));
        server.resources["/setup"].stopsAfter = 1200;
        server.resources["/setup"].trickles = true;
        program->start();
        inUpdater("Sorvane Switch software update is available").click();
        answer("An update is available", "Download now");
        inUpdater("Downloading update").click();

        inUpdater("Cancel");
        screenshot("updater progress");
        runTool("wmctrl", {"-F", "-c", "Velmora Software Update"});
        program->waitForLog("showUpdateDownloadDialog: 0x");
        const qint64 size = QFileInfo(downloaded() + ".part").size();
        AWAIT(QFileInfo(downloaded() + ".part").size() > size);

        clickTrayIcon("lumoupdate");
        inUpdater("Cancel").click();
        AWAIT(!QFile::exists(downloaded() + ".part"));
        closeProgram();
        waitForUpdaterToEnd();
    }

    void failedDownloadCanBeRetried()
    {
        offer(installerSignedBy("Velmora, Oy"));
        const WebServer::Resource installer = server.resources.take("/setup");
        startUpdaterByHand();
        answer("An update is available", "Download now");
        inUpdater("Retry");
        server.resources["/setup"] = installer;
        answer("Failed to download the update", "Retry");
        answer("The update is ready to install", "Ignore");
        waitForUpdaterToEnd();

        startUpdaterByHand(); // The installer has been kept.
        answer("The update is ready to install", "Ignore");
        waitForUpdaterToEnd();
    }

    void tellsTheResultInTheChosenLanguage()
    {
        startUpdaterByHand();
        inUpdater("Failed to check for updates");
        QProcess second;
        second.setProcessEnvironment(program->environment);
        second.start(byHand.program(), QStringList("--tray"));
        AWAIT(second.state() == QProcess::NotRunning);
        QVERIFY(second.readAllStandardError().contains("already running"));
        QCOMPARE(second.exitCode(), 0);
        answer("Failed to check for updates", "OK");
        waitForUpdaterToEnd();

        QSettings(program->settingsFile(), QSettings::NativeFormat).setValue("Language", "fi");
        server.resources["/check"] = WebServer::answer("{}");
        startUpdaterByHand();
        answer("Päivityksiä ei löytynyt", "OK");
        waitForUpdaterToEnd();
    }
};

QTEST_GUILESS_MAIN(TestUpdating)
#include "tst_updating.moc"
