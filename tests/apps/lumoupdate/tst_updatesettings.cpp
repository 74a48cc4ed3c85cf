#include "settings.h"
#include "support/desktop/steps.h"

using namespace desktop;

class TestUpdateSettings : public QObject
{
    Q_OBJECT

    const QString folder = downloadFolder();

    QStringList remaining() const
    {
        return QDir(folder).entryList(
            QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    void init()
    {
        ApplicationSettings().remove("Update");
        QVERIFY(QDir(folder).removeRecursively() && QDir().mkpath(folder));
    }

    void removesWhatNoKeyNames_data()
    {
        QTest::addColumn<QString>("installer");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("kept");

        QTest::newRow("ready installer")
            << "setup-2.0"
            << "2.0" << QStringList{".setup-1.8", "setup-1.9", "setup-2.0", "setup-2.0.part"}
            << QStringList{"setup-2.0"};
        QTest::newRow("started installer") << ""
                                           << "" << QStringList{"setup-2.0"} << QStringList();
        QTest::newRow("download under way")
            << ""
            << "2.0" << QStringList{"setup-1.9", "setup-2.0.part"} << QStringList{"setup-2.0.part"};
        QTest::newRow("part of a forgotten download")
            << ""
            << "" << QStringList{"setup-2.0.part"} << QStringList();
    }

    void removesWhatNoKeyNames()
    {
        QFETCH(QString, installer);
        QFETCH(QString, version);
        QFETCH(QStringList, files);
        for (const QString &file : files)
            putFile(folder + '/' + file, file.toUtf8());
        UpdateSettings settings;
        if (!version.isEmpty())
            settings.expectInstaller(version, {});
        if (!installer.isEmpty())
            settings.setInstallerFile(folder + '/' + installer);

        settings.removeStrayDownloads();
        QTEST(remaining(), "kept");
    }

    void leavesAllOutsideTheFolderAlone()
    {
        QTemporaryDir outside;
        const QString file = outside.filePath("setup-1.9");
        putFile(file, "elsewhere");
        putFile(folder + "/old/setup-1.8", "in a folder of its own");
        QVERIFY(QFile::link(file, folder + "/to a file"));
        QVERIFY(QFile::link(outside.path(), folder + "/to a folder"));

        UpdateSettings().removeStrayDownloads();
        QCOMPARE(remaining(), QStringList());
        QCOMPARE(contentOf(file), "elsewhere");
        QCOMPARE(contentOf(folder + "/to a folder/setup-1.9"), "elsewhere");
        QCOMPARE(contentOf(folder + "/old/setup-1.8"), "in a folder of its own");

        // Nor does it follow the folder itself out.
        QVERIFY(QDir(folder).removeRecursively() && QFile::link(outside.path(), folder));
        UpdateSettings().removeStrayDownloads();
        QCOMPARE(contentOf(file), "elsewhere");
    }
};

QTEST_GUILESS_MAIN(TestUpdateSettings)
#include "tst_updatesettings.moc"
