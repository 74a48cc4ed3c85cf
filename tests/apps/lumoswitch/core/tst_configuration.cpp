#include "core/configuration.h"
#include "support/freshhome.h"
#include "userfiles.h"

#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace {

const char backupFile[] = "backups/ConfigBackup_Automatic.swbk";

QVariant json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).toVariant();
}

QByteArray text(const QVariant &document)
{
    return QJsonDocument::fromVariant(document).toJson(QJsonDocument::Compact);
}

std::unique_ptr<Configuration> loadConfig()
{
    auto config = std::make_unique<Configuration>();
    config->setLoadsBackup(true);
    config->setSource("config");
    return config;
}

} // namespace

class ConfigurationTest : public QObject
{
    Q_OBJECT

    std::optional<FreshHome> home;

private slots:
    void initTestCase()
    {
        dropPrivileges();
        qmlRegisterType<Configuration>("Buttons", 1, 0, "Configuration");
    }

    void init() { home.emplace(); }

    void merge_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("merged");

        QTest::newRow("maps by key, lists whole") << R"({"a":{"x":1,"y":2},"l":[1,2]})"
                                                  << R"({"a":{"y":3},"l":[9],"n":5})"
                                                  << R"({"a":{"x":1,"y":3},"l":[9],"n":5})";
        QTest::newRow("a map stays") << R"({"a":{"x":1}})"
                                     << R"({"a":7})"
                                     << R"({"a":{"x":1}})";
        QTest::newRow("a map arrives") << R"({"a":7})"
                                       << R"({"a":{"x":1}})"
                                       << R"({"a":{"x":1}})";
        QTest::newRow("no maps") << "[1]"
                                 << ""
                                 << "{}";
    }

    void merge()
    {
        QFETCH(QString, destination);
        QFETCH(QString, source);
        const QVariant merged =
            Configuration().merge(json(destination.toUtf8()), json(source.toUtf8()));
        QTEST(QString(text(merged)), "merged");
    }

    void parvelEditionHasItsOwnDefaultsAndFolder()
    {
        const auto pointer = [] {
            return loadConfig()->enclosed().toMap()["pointerImage"].toMap();
        };
        QCOMPARE(pointer()["color"], "lime");

        home->useParvelEdition();
        QCOMPARE(pointer()["color"], "#4FC9EB");
        QCOMPARE(loadConfig()->enclosed().toMap()["repeatDelay"], 2000);
        QCOMPARE(System::getDirectory(), home->path("data/Parvel Dwell"));
    }

    void savesOnlyWhatHasChanged()
    {
        const auto config = loadConfig();
        const QVariant settings = json(R"({"pressDelay":5,"unknown":"äö"})");
        config->setPersistent(settings);
        QCOMPARE(userFilesIn("."), QStringList());

        config->setProperty("changed", true);
        config->setPersistent(settings);
        QCOMPARE(config->property("changed"), false);
        QCOMPARE(loadConfig()->persistent(), settings);
    }

    void failedSaveKeepsTheFileAndCanBeRepeated()
    {
        putUserFile("config.json", R"({"pressDelay":1})");
        const auto config = loadConfig();
        config->setProperty("changed", true);
        {
            const FullDisk fullDisk;
            config->setPersistent(json(R"({"pressDelay":2})"));
        }
        QCOMPARE(config->property("changed"), true);
        QCOMPARE(userFile("config.json"), R"({"pressDelay":1})");
        QCOMPARE(userFilesIn("."), QStringList{"config.json"});

        QVERIFY(config->save("config"));
        QCOMPARE(text(loadConfig()->persistent()), R"({"pressDelay":2})");
    }

    void damagedCopyIsSetAsideForTheBackup_data()
    {
        QTest::addColumn<QByteArray>("damaged");

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("zeroed") << QByteArray(64, '\0');
        QTest::newRow("truncated") << QByteArray("{\"pressDelay\": 7, \"rep");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("list") << QByteArray("[1]");
        QTest::newRow("bottomless") << QByteArray(100000, '[');
    }

    void damagedCopyIsSetAsideForTheBackup()
    {
        QFETCH(QByteArray, damaged);
        putUserFile("config.json.damaged", "from last week");
        putUserFile("config.json", damaged);
        putUserFile(backupFile, R"({"pressDelay":3})");

        QCOMPARE(text(loadConfig()->persistent()), R"({"pressDelay":3})");
        QCOMPARE(userFile("config.json"), userFile(backupFile));
        QCOMPARE(userFile("config.json.damaged"), "from last week");
        QCOMPARE(userFile("config.json.2.damaged"), damaged);
    }

    void defaultsStandWithoutAGoodBackup()
    {
        putUserFile("config.json", "{");
        putUserFile(backupFile, "{}");
        QVERIFY(!loadConfig()->persistent().isValid());

        putUserFile("locale.json", "{");
        putUserFile(backupFile, R"({"pressDelay":3})");
        QVERIFY(!Configuration("locale").persistent().isValid());
        QCOMPARE(userFilesIn("."), (QStringList{"config.json.damaged", "locale.json.damaged"}));
    }

    void backupServesOnAFullDisk()
    {
        putUserFile("config.json", "");
        putUserFile(backupFile, R"({"pressDelay":3})");
        const FullDisk fullDisk;
        QCOMPARE(text(loadConfig()->persistent()), R"({"pressDelay":3})");
    }

    void protectedCopyIsNeverReplaced()
    {
        const QString path = System::pathInDirectory("config.json");
        putUserFile("config.json", R"({"pressDelay":1})");
        putUserFile(backupFile, R"({"pressDelay":3})");

        QFile::setPermissions(path, {});
        QCOMPARE(text(loadConfig()->persistent()), R"({"pressDelay":3})");
        QFile::setPermissions(path, QFile::ReadOwner);
        QCOMPARE(text(loadConfig()->persistent()), R"({"pressDelay":1})");
    }

    void aFileThatCouldNotBeReadSurvivesTheNextSave()
    {
        putUserFile("layouts.json", R"({"layouts":["mine"]})");
        QFile::setPermissions(System::pathInDirectory("layouts.json"), {});
        Configuration layouts("layouts");
        QFile::setPermissions(System::pathInDirectory("layouts.json"),
                              QFile::ReadOwner | QFile::WriteOwner);

        for (int saves = 0; saves < 2; ++saves) {
            layouts.setProperty("changed", true);
            layouts.setPersistent(json(R"({"layouts":[]})"));
        }
        QCOMPARE(userFilesIn(""), QStringList({"layouts.json", "layouts.json.damaged"}));
        QVERIFY(userFile("layouts.json.damaged").contains("mine"));
    }

    void valuesKeepTheTypeOfTheirDefault_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("loaded");

        QTest::newRow("scalars")
            << R"({"height":"tall","listenMouse":1,"pressDelay":null,"usedDevice":[],"width":800})"
            << R"({"width":800})";
        QTest::newRow("containers") << R"({"stepping":3,"telldusDevices":{},"width":{}})"
                                    << "{}";
        QTest::newRow("nested") << R"({"stepping":{"delay":true,"repeats":2}})"
                                << R"({"stepping":{"repeats":2}})";
        QTest::newRow("elements")
            << R"({"handsfree":{"mouseActions":[3,{"a":1}]},"telldusDevices":[null,{"b":2}]})"
            << R"({"handsfree":{"mouseActions":[{"a":1}]},"telldusDevices":[{"b":2}]})";
        QTest::newRow("quoted numbers") << R"({"height":"inf","width":"800"})"
                                        << R"({"width":800})";
        QTest::newRow("chosen theme") << R"({"colors":{"currentTheme":3}})"
                                      << R"({"colors":{"currentTheme":3}})";
        QTest::newRow("no default") << R"({"other":[null,1]})"
                                    << R"({"other":[null,1]})";
    }

    void valuesKeepTheTypeOfTheirDefault()
    {
        QFETCH(QString, stored);
        putUserFile("config.json", stored.toUtf8());
        QTEST(QString(text(loadConfig()->persistent())), "loaded");
    }

    void mistypedValueComesFromTheBackup()
    {
        putUserFile("config.json", R"({"height":700,"width":"wide"})");
        putUserFile(backupFile, R"({"height":500,"pressDelay":[],"width":800})");
        QCOMPARE(text(loadConfig()->persistent()), R"({"height":700,"width":800})");
    }

    void worksFromQmlInAnyOrder_data()
    {
        QTest::addColumn<QByteArray>("properties");
        QTest::newRow("source first") << QByteArray("source: 'config'; loadsBackup: true");
        QTest::newRow("source last") << QByteArray("loadsBackup: true; source: 'config'");
    }

    void worksFromQmlInAnyOrder()
    {
        QFETCH(QByteArray, properties);
        putUserFile(backupFile, R"({"pressDelay":3})");

        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(
            "import QtQml 2.15; import Buttons 1.0; Configuration {" + properties
                + "; property var root: merge(enclosed, persistent);"
                  "Component.onCompleted: { changed = true; persistent ="
                  "merge({ a: [{ b: root.pressDelay }] }, { c: root.repeatDelay }) }}",
            {});
        const std::unique_ptr<QObject> config(component.create());
        QVERIFY2(config, qPrintable(component.errorString()));
        QCOMPARE(text(json(userFile("config.json"))), R"({"a":[{"b":3}],"c":2000})");
    }
};

QTEST_GUILESS_MAIN(ConfigurationTest)
#include "tst_configuration.moc"
