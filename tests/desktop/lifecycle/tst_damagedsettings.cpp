#include "support/desktop/steps.h"

#include <QDir>
#include <QJsonDocument>
#include <QScopeGuard>

#include <sys/mount.h>
#include <sys/resource.h>

using namespace desktop;

namespace {

const char automaticBackup[] = "backups/ConfigBackup_Automatic.swbk";

/// The settings show in the width of the settings window, which is 900 by default.
constexpr int goodWidth = 1200;
const QJsonObject goodSettings{{"width", goodWidth}};

QByteArray compact(const QJsonObject &settings)
{
    return QJsonDocument(settings).toJson(QJsonDocument::Compact);
}

Element settingsWindow(const Program &program)
{
    // The splash screen has the same name.
    program.element("Settings");
    for (const Element &window : program.root().children()) {
        if (window.find("Settings"))
            return window;
    }
    return {};
}

void expectStartWithGoodSettings(Program &program)
{
    const int screenWidth = runTool("xdotool", {"getdisplaygeometry"}).section(' ', 0, 0).toInt();
    program.start();
    const Element window = settingsWindow(program);
    AWAIT_EQUAL(window.rect().width(), qRound(goodWidth * screenWidth / 1600.0));
}

/// Changes count only once the program has settled, so the user keeps at it.
void changeASetting(const Program &program)
{
    int width = 700;
    waitFor("the change to count", [&] {
        runTool("wmctrl",
                {"-F", "-r", "Sorvane Switch", "-e", QString("0,-1,-1,%1,-1").arg(++width)});
        return program.shows("Save changes");
    });
}

/// Gives every value another type; a group of values as a whole, unless it is to be descended into.
QJsonObject mistyped(QJsonObject settings, bool descend)
{
    for (QJsonValueRef value : settings) {
        if (!value.isObject())
            value = QJsonObject{{"a", 1}};
        else
            value = descend ? QJsonValue(mistyped(value.toObject(), true)) : QJsonValue("text");
    }
    return settings;
}

} // namespace

class DamagedSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void damagedFile_data()
    {
        const QJsonObject defaults = QJsonDocument::fromJson(contentOf(DEFAULT_CONFIG)).object();
        QVERIFY(!defaults.isEmpty());

        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << compact(defaults).left(500);
        QTest::newRow("a list") << QByteArray("[1, 2]");
        QTest::newRow("wrong groups") << compact(mistyped(defaults, false));
        QTest::newRow("wrong values") << compact(mistyped(defaults, true));
    }

    void damagedFile()
    {
        QFETCH(QByteArray, content);
        Program program;
        program.writeFile("config.json", content);
        program.writeFile(automaticBackup, compact(goodSettings));
        expectStartWithGoodSettings(program);
    }

    void fullDisk()
    {
        // The private desktop has mounts of its own.
        Program program;
        const QByteArray folder = program.path().toUtf8();
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(mount("disk", folder, "tmpfs", 0, "size=1m") == 0);
        const auto unmount = qScopeGuard([&] { umount2(folder, MNT_DETACH); });

        program.writeDocument("config", goodSettings);
        QFile filler(program.path("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        filler.write(QByteArray(2 << 20, 'x'));

        expectStartWithGoodSettings(program);
        changeASetting(program);
        program.click("Save changes");
        program.waitForLog("Failed to save config");
        screenshot("full-disk");
        QVERIFY(program.shows("Save changes"));
        program.kill();

        expectStartWithGoodSettings(program);
    }

    void killDuringSave()
    {
        // These settings fit under the limit until the program writes them, indented. The limit
        // also holds for the memory files of the script engine, which are of 4 MB.
        constexpr rlim_t sizeLimit = 8 << 20;
        QJsonValue padding = QJsonArray::fromStringList(QString(20'000, ',').split(','));
        for (int depth = 0; depth < 150; ++depth)
            padding = QJsonObject{{"a", padding}};
        QJsonObject settings = goodSettings;
        settings["padding"] = padding;

        Program program;
        program.writeFile("config.json", compact(settings));
        expectStartWithGoodSettings(program);
        changeASetting(program);

        // The system ends a process at the write that crosses its limit.
        const rlimit size{sizeLimit, sizeLimit};
        const rlimit noCoreDump{0, 0};
        QVERIFY(prlimit(program.pid(), RLIMIT_CORE, &noCoreDump, nullptr) == 0);
        QVERIFY(prlimit(program.pid(), RLIMIT_FSIZE, &size, nullptr) == 0);
        program.click("Save changes");
        AWAIT(!program.isRunning());
        program.kill();
        QVERIFY(program.log().contains("Saving config"));

        QCOMPARE(program.readFile("config.json"), compact(settings));
        expectStartWithGoodSettings(program);
    }
};

QTEST_GUILESS_MAIN(DamagedSettingsTest)
#include "tst_damagedsettings.moc"
