#include "downloadmanager.h"
#include "support/desktop/steps.h"
#include "support/updater/webserver.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <optional>

using namespace desktop;
using Resource = WebServer::Resource;

class TestDownloadManager : public QObject
{
    Q_OBJECT

    Authority authority;
    WebServer server{authority};
    QByteArray content;
    std::optional<QTemporaryDir> folder;

    /// "complete", "failed" or "timeout".
    QString download(const QString &path = "/setup.exe")
    {
        QString outcome;
        DownloadManager manager;
        connect(&manager, &DownloadManager::downloadComplete, [&] { outcome += "complete"; });
        connect(&manager, &DownloadManager::downloadFailed, [&] { outcome += "failed"; });
        connect(&manager, &DownloadManager::downloadTimeout, [&] { outcome += "timeout"; });
        manager.startDownload(server.url(path), folder->path());
        waitFor("the end of the download", [&] { return !manager.downloadActive(); });
        return outcome;
    }

    QStringList files() const { return QDir(folder->path()).entryList(QDir::Files | QDir::Hidden); }

    Resource stoppingAfter(int bytes, bool hangsUp = false) const
    {
        Resource resource = WebServer::file(content);
        resource.stopsAfter = bytes;
        resource.hangsUp = hangsUp;
        return resource;
    }

private slots:
    void initTestCase()
    {
        authority.trustInThisProcess();
        for (QRandomGenerator random; content.size() < 5000;)
            content += char(random());
    }

    void init()
    {
        folder.emplace();
        server.requests.clear();
        server.resources = {{"/setup.exe", WebServer::file(content)}};
    }

    void namesTheFilePlainly_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("disposition");
        QTest::addColumn<QString>("name");
        const auto row = [](const char *path, const char *disposition, const char *name) {
            QTest::addRow("%s %s", path, disposition)
                << QByteArray(path) << QByteArray(disposition) << name;
        };
        row("/a/new.exe?from=/x/y", "inline", "new.exe");
        row("/get", "attachment; filename=\"set up.exe\"; filename=other", "set up.exe");
        row("/get", "attachment; filename=../../.profile", ".profile");
        row("/get", "attachment; filename=\"C:\\Windows\\evil.exe:stream\"", "evil.exestream");
        row("/get", "attachment; filename=..", "get");
        row("/..%2F..%2Fup", "inline", "up");
        row("/", "inline", "installer");
    }

    void namesTheFilePlainly()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, disposition);
        QFETCH(QString, name);
        server.resources[path] = {content, {{"Content-Disposition", disposition}}};
        QCOMPARE(download(path), "complete");
        QCOMPARE(files(), {name});
    }

    void takesUpAnEarlierPart_data()
    {
        QTest::addColumn<Resource>("resource");
        QTest::addColumn<QByteArray>("part");
        QTest::addColumn<QByteArray>("range");
        QTest::newRow("ranges") << WebServer::file(content) << content.left(1200)
                                << QByteArray("bytes=1200-5000");
        QTest::newRow("no ranges") << Resource{content} << QByteArray("stale") << QByteArray();
        QTest::newRow("ranges promised, whole file sent")
            << Resource{content, {{"Accept-Ranges", "bytes"}}} << content.left(1200)
            << QByteArray("bytes=1200-5000");
        QTest::newRow("part too long")
            << WebServer::file(content) << QByteArray(6000, 'x') << QByteArray("bytes=0-5000");
    }

    void takesUpAnEarlierPart()
    {
        QFETCH(Resource, resource);
        QFETCH(QByteArray, part);
        server.resources["/setup.exe"] = resource;
        putFile(folder->filePath("setup.exe.part"), part);

        QCOMPARE(download(), "complete");
        QTEST(server.requests.last().headers["range"], "range");
        QCOMPARE(files(), {"setup.exe"});
        QCOMPARE(contentOf(folder->filePath("setup.exe")), content);
    }

    void countsBeyondFourGigabytes()
    {
        QFile part(folder->filePath("setup.exe.part"));
        QVERIFY(part.open(QIODevice::WriteOnly) && part.resize(5'000'000'000));
        server.resources["/setup.exe"] = {
            "rest",
            {{"Accept-Ranges", "bytes"},
             {"Content-Range", "bytes 5000000000-5000000003/5000000004"}},
            206};
        server.resources["/setup.exe"].announcedSize = 5'000'000'004;
        QCOMPARE(download(), "complete");
        QCOMPARE(server.requests.last().headers["range"], "bytes=5000000000-5000000004");
        QCOMPARE(QFileInfo(folder->filePath("setup.exe")).size(), 5'000'000'004);
    }

    void followsOnlySafeRedirections()
    {
        QTcpServer plain;
        QVERIFY(plain.listen(QHostAddress::LocalHost));
        server.resources["/old/get"] = WebServer::redirection("../setup.exe");
        server.resources["/loop"] = WebServer::redirection("/loop");
        server.resources["/plain"] =
            WebServer::redirection("http://127.0.0.1:" + QByteArray::number(plain.serverPort()));

        QCOMPARE(download("/loop"), "failed");
        QCOMPARE(download("/plain"), "failed");
        QVERIFY(!plain.hasPendingConnections());
        QCOMPARE(download("/old/get"), "complete");
        QCOMPARE(files(), {"setup.exe"});
    }

    void reportsEveryFailure()
    {
        QCOMPARE(download("/missing"), "failed");

        server.resources["/broken"] = stoppingAfter(100, true);
        putFile(folder->filePath("broken"), "an earlier download");
        QCOMPARE(download("/broken"), "failed");

        server.resources["/misplaced"] = {content, {{"Content-Range", "bytes 7-5006/5007"}}, 206};
        QCOMPARE(download("/misplaced"), "failed");

        putFile(folder->filePath("setup.exe/in the way"), "");
        QCOMPARE(download(), "failed");
        QCOMPARE(files(), {});
    }

    void reportsAFullDisk()
    {
        server.resources["/setup.exe"] = WebServer::file(content);
        QVERIFY(QFile::link("/dev/full", folder->filePath("setup.exe.part")));
        QCOMPARE(download(), "failed");
        QCOMPARE(files(), {});
    }

    void keepsThePartOfAStalledTransfer()
    {
        server.resources["/setup.exe"] = stoppingAfter(1200);
        QCOMPARE(download(), "timeout");
        QCOMPARE(contentOf(folder->filePath("setup.exe.part")), content.left(1200));
    }

    void stopDeletesThePart()
    {
        server.resources["/setup.exe"] = stoppingAfter(1200);
        DownloadManager manager;
        QSignalSpy started(&manager, &DownloadManager::downloadStarted);
        QVERIFY(manager.startDownload(server.url("/setup.exe"), folder->path()));
        QVERIFY(!manager.startDownload(server.url("/other"), folder->path()));
        AWAIT_EQUAL(manager.progress(), 24);
        QCOMPARE(started.size(), 1);

        manager.stop();
        QVERIFY(!manager.downloadActive());
        QCOMPARE(manager.progress(), 0);
        QCOMPARE(files(), {});
    }
};

QTEST_GUILESS_MAIN(TestDownloadManager)
#include "tst_downloadmanager.moc"
