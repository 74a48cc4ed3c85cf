#include "core/systemtasks.h"
#include "support/freshhome.h"
#include "userfiles.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTest>

namespace {

const QByteArray oldConfig = R"({"pressDelay": 1})";
const QByteArray newConfig = R"({"pressDelay": 2})";
const QByteArray oldLayouts = R"({"layouts": [1]})";
const QByteArray newLayouts = R"({"layouts": [2]})";

const char automaticConfig[] = "backups/ConfigBackup_Automatic.swbk";
const char automaticLayouts[] = "backups/LayoutsBackup_Automatic.swbkl";

} // namespace

class BackupsTest : public QObject
{
    Q_OBJECT

    std::optional<FreshHome> home;
    SystemTasks tasks;

private slots:
    void init() { home.emplace(); }

    void manualBackupIsRestoredWithItsLayouts()
    {
        QCOMPARE(tasks.getBackupLocation(), "");
        QCOMPARE(tasks.makeBackup(), ""); // there are no settings yet

        putUserFile("config.json", oldConfig);
        putUserFile("layouts.json", oldLayouts);
        const QString backup = tasks.makeBackup();
        QVERIFY(backup.contains(QRegularExpression(R"(/backups/ConfigBackup_\d{10}\.swbk$)")));
        QCOMPARE(tasks.getBackupLocation(), QFileInfo(backup).path());

        putUserFile("config.json", newConfig);
        putUserFile("layouts.json", newLayouts);
        QVERIFY(tasks.loadBackup(backup));
        QCOMPARE(userFile("config.json"), oldConfig);
        QCOMPARE(userFile("layouts.json"), oldLayouts);
    }

    void manualBackupNeverReplacesAnother()
    {
        putUserFile("config.json", newConfig);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (qint64 stamp = now; stamp < now + 300; ++stamp) {
            QDir(System::getDirectory()).mkdir("backups");
            QFile(System::pathInDirectory(QString("backups/ConfigBackup_%1.swbk").arg(stamp)))
                .open(QIODevice::WriteOnly);
        }
        QCOMPARE(tasks.makeBackup(), "");
    }

    void automaticBackupIsOnePair()
    {
        putUserFile("config.json", oldConfig);
        putUserFile("layouts.json", oldLayouts);
        QCOMPARE(tasks.makeBackup(true), System::pathInDirectory(automaticConfig));
        QCOMPARE(userFile(automaticLayouts), oldLayouts);

        putUserFile("config.json", newConfig);
        QFile::remove(System::pathInDirectory("layouts.json"));
        QVERIFY(!tasks.makeBackup(true).isEmpty());
        QCOMPARE(userFile(automaticConfig), newConfig);
        QCOMPARE(userFilesIn("backups"), QStringList{"ConfigBackup_Automatic.swbk"});
    }

    void partnerIsFoundByTheStamp_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<QByteArray>("layouts");

        QTest::newRow("renamed") << "my_old_7.copy.swbk"
                                 << "LayoutsBackup_7.swbkl" << oldLayouts;
        QTest::newRow("no underscore") << "ä 1.swbk"
                                       << "LayoutsBackup_ä 1.swbkl" << oldLayouts;
        QTest::newRow("no partner") << "ConfigBackup_7.swbk"
                                    << "LayoutsBackup_8.swbkl" << newLayouts;
    }

    void partnerIsFoundByTheStamp()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, partner);
        const QString folder = "usb_stick v1.0 #ö/";
        putUserFile(folder + chosen, oldConfig);
        putUserFile(folder + partner, oldLayouts);
        putUserFile("layouts.json", newLayouts);

        const QUrl url = tasks.pathToUrl(System::pathInDirectory(folder + chosen));
        QVERIFY(tasks.loadBackup(tasks.urlToPath(url)));
        QCOMPARE(userFile("config.json"), oldConfig);
        QTEST(userFile("layouts.json"), "layouts");
    }

    void fullDiskCostsNeitherSettingsNorBackup()
    {
        putUserFile(automaticConfig, oldConfig);
        putUserFile(automaticLayouts, oldLayouts);
        putUserFile("config.json", newConfig);
        putUserFile("layouts.json", newLayouts);
        {
            const FullDisk fullDisk;
            QCOMPARE(tasks.makeBackup(true), "");
            QCOMPARE(tasks.makeBackup(), "");
            QVERIFY(!tasks.loadBackup(System::pathInDirectory(automaticConfig)));
        }
        QCOMPARE(userFile(automaticConfig), oldConfig);
        QCOMPARE(userFile(automaticLayouts), oldLayouts);
        QCOMPARE(userFile("config.json"), newConfig);
        QCOMPARE(userFile("layouts.json"), newLayouts);
        QCOMPARE(userFilesIn("backups").size(), 2);
    }

    void damagedFileNeverReplacesAGoodOne()
    {
        putUserFile("config.json", newConfig);
        putUserFile("letter.swbk", "Dear Sir");
        QVERIFY(!tasks.loadBackup(System::pathInDirectory("letter.swbk")));
        QVERIFY(!tasks.loadBackup(System::pathInDirectory("missing.swbk")));
        QCOMPARE(userFile("config.json"), newConfig);

        QVERIFY(!tasks.makeBackup(true).isEmpty());
        putUserFile("config.json", "{");
        QCOMPARE(tasks.makeBackup(true), "");
        QCOMPARE(userFile(automaticConfig), newConfig);
    }

    void fileExistsCreatesNothing()
    {
        dropPrivileges();
        const QString path = System::pathInDirectory("tool.exe");
        QVERIFY(!tasks.fileExists(path));
        QVERIFY(!QFile::exists(path));

        putUserFile("tool.exe", "MZ");
        QVERIFY(tasks.fileExists(path));
        QFile::setPermissions(path, QFile::ReadOwner);
        QVERIFY(!tasks.fileExists(path) && tasks.fileIsReadable(path));
    }
};

QTEST_GUILESS_MAIN(BackupsTest)
#include "tst_backups.moc"
