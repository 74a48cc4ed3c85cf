#include "actuators/favorites/favoriteactuator.h"
#include "actuators/favorites/favoritesimageprovider.h"
#include "support/desktop/files.h"
#include "support/desktop/waiting.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace desktop;

namespace {

QString inFolder(const QString &name = {})
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/Shortcuts/"
           + name;
}

void drop(const QStringList &names)
{
    for (const QString &name : names)
        putFile(inFolder(name), "text");
}

/// "b.txt* a.txt": the names in order, the active ones starred.
QString summary(const FavoritesExplorer &explorer)
{
    QStringList names;
    for (const Favorite *favorite : explorer.favorites()) {
        const QString misplaced = favorite->position() == names.size() ? "" : "?";
        names.append(favorite->name() + (favorite->isActive() ? "*" : "") + misplaced);
    }
    return names.join(' ');
}

QVariantMap entry(const QString &name, int position, bool active)
{
    return {{"name", name}, {"position", position}, {"active", active}};
}

} // namespace

class FavoritesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QDir(inFolder()).removeRecursively(); }

    void theFirstStartMakesADescribedFolderAndLaterOnesLeaveIt()
    {
        QVERIFY(FavoritesExplorer().isEmpty());
        const QByteArrayList lines = contentOf(inFolder("desktop.ini")).trimmed().split('\n');
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines[2], "InfoTip=@" + qApp->applicationFilePath().toLocal8Bit() + ",-102");

        putFile(inFolder("desktop.ini"), "mine");
        QVERIFY(FavoritesExplorer().isEmpty());
        QCOMPARE(contentOf(inFolder("desktop.ini")), "mine");
    }

    void choicesSurviveChangesOfTheFolder()
    {
        drop({"b.txt", "c.txt", "d.txt", ".secret", "folder/inner.txt"});
        FavoritesExplorer explorer;
        FavoritesExplorer another;
        explorer.swap(0, 2);
        explorer.swap(0, 3);
        explorer.swap(-1, 0);
        explorer.find("b.txt")->setActive(true);
        QCOMPARE(summary(explorer), "d.txt c.txt b.txt*");

        drop({"a.txt"});
        QFile::remove(inFolder("c.txt"));
        AWAIT_EQUAL(summary(explorer), "d.txt b.txt* a.txt");
        QCOMPARE(summary(another), "b.txt d.txt a.txt");
        QCOMPARE(explorer.find("a.txt")->image(), "image://favorites/a.txt");

        QDir(inFolder()).removeRecursively();
        AWAIT(explorer.isEmpty() && QFile::exists(inFolder("desktop.ini")));
        drop({"e.txt"});
        AWAIT_EQUAL(summary(explorer), "e.txt");
    }

    void theSavedOrderComesFirstAndCommandsNameAFavoriteExactly()
    {
        drop({"A", "B", "C"});
        FavoritesExplorer explorer;
        FavoriteActuator actuator;
        QVERIFY(!actuator.takeCommand("A"));
        actuator.setExplorer(&explorer);
        actuator.load(
            QVariantMap{{"active", QVariantList{entry("gone", 0, true), 7, entry("A", 500, false),
                                                entry("B", -3, true)}}});
        QCOMPARE(summary(explorer), "B* A C");
        QCOMPARE(explorer.find("B")->image(), "image://favorites/B");

        const QVariant saved = actuator.save(QVariantMap{{"foreign", 1}});
        QCOMPARE(saved.toMap()["foreign"], 1);
        FavoritesExplorer restored;
        actuator.setExplorer(&restored);
        actuator.load(saved);
        QCOMPARE(summary(restored), "B* A C");

        const QSignalSpy commands(&actuator, &FavoriteActuator::executeExternal);
        QVERIFY(!actuator.takeCommand("c"));
        QVERIFY(actuator.takeCommand("C"));
        QCOMPARE(commands.count(), 1);
    }

    void aShortcutHasItsOwnNameAndIconAndStartsItsProgram()
    {
        const QString icon = QDir::temp().filePath("icon.png");
        const QString proof = QDir::temp().filePath("started");
        QPixmap red(16, 16);
        red.fill(Qt::red);
        QVERIFY(red.save(icon));
        putFile(inFolder("x.desktop"),
                QString("[Desktop Entry]\nType=Application\nName=Tea; 100%\nIcon=%1\nExec=touch %2")
                    .arg(icon, proof)
                    .toUtf8());
        drop({"notes.unheard-of"});

        FavoritesExplorer explorer;
        QCOMPARE(summary(explorer), "notes.unheard-of Tea; 100%");
        FavoritesImageProvider provider;
        const auto picture = [&](const QString &id) {
            return provider.requestPixmap(id, nullptr, {}).toImage();
        };
        QCOMPARE(picture("Tea; 100%25;30x30").pixelColor(0, 0), QColor(Qt::red));
        QVERIFY(!picture("notes.unheard-of").isNull());
        QVERIFY(picture("nothing").isNull());

        explorer.find("Tea; 100%")->execute();
        AWAIT(QFile::exists(proof));
    }
};

QTEST_MAIN(FavoritesTest)
#include "tst_favorites.moc"
