#include "core/soundplayer.h"
#include "support/desktop/soundserver.h"
#include "support/desktop/waiting.h"
#include "support/sounds/sounds.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace desktop;

class SoundPlayerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    QUrl soundOf(int milliseconds)
    {
        const QString path = folder.filePath(QString("%1.wav").arg(milliseconds));
        sounds::writeWav(path.toStdString(), sounds::Take(1).pause(milliseconds));
        return QUrl::fromLocalFile(path);
    }

private slots:
    void aSoundPlaysToItsEndAsOftenAsAskedFor()
    {
        SoundPlayer player;
        player.setSource(soundOf(300));
        QSignalSpy ended(&player, &SoundPlayer::ended);
        QSignalSpy failed(&player, &SoundPlayer::failed);
        for (int play = 1; play <= 2; ++play) {
            player.play();
            AWAIT(ended.count() == play);
            QVERIFY(player.position() > 0);
        }
        QVERIFY(failed.isEmpty());
    }

    void onlyTheLastOfQuickPlaysEndsAndAStoppedOneDoesNot()
    {
        SoundPlayer player;
        player.setSource(soundOf(300));
        QSignalSpy ended(&player, &SoundPlayer::ended);
        for (int play = 0; play < 5; ++play)
            player.play();
        AWAIT(ended.count() == 1);

        player.play();
        player.stop();
        player.setSource(soundOf(200));
        player.play();
        AWAIT(ended.count() == 2);
        QTest::qWait(600);
        QCOMPARE(ended.count(), 2);
    }

    void whatCannotBePlayedFailsWithAReason_data()
    {
        QTest::addColumn<QUrl>("source");
        QTest::newRow("no file") << QUrl();
        QTest::newRow("missing") << QUrl::fromLocalFile(folder.filePath("missing.wav"));
        QTest::newRow("no sound") << [&] {
            QFile file(folder.filePath("damaged.wav"));
            file.open(QIODevice::WriteOnly);
            file.write("This is no sound.");
            return QUrl::fromLocalFile(file.fileName());
        }();
    }

    void whatCannotBePlayedFailsWithAReason()
    {
        QFETCH(QUrl, source);
        SoundPlayer player;
        player.setSource(source);
        QSignalSpy failed(&player, &SoundPlayer::failed);
        player.play();
        AWAIT(!failed.isEmpty());
        QVERIFY(!failed.first().first().toString().isEmpty());
    }

    void aStoppedServerHoldsUpNeitherTheCallerNorThePlaysAfterIt()
    {
        SoundPlayer player;
        player.setSource(soundOf(300));
        QSignalSpy ended(&player, &SoundPlayer::ended);
        QSignalSpy failed(&player, &SoundPlayer::failed);
        // What was asked for meanwhile may come late or not at all; what is asked for now ends.
        const auto playsToTheEnd = [&] {
            ended.clear();
            failed.clear();
            player.play();
            AWAIT(!ended.isEmpty() || !failed.isEmpty());
            QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
        };
        playsToTheEnd();

        SoundServer server;
        server.stop();
        for (int play = 0; play < 20; ++play) {
            player.setVolume(play % 2 ? 0.5 : 1);
            player.play();
        }
        QTest::qWait(500);
        QCOMPARE(ended.count(), 1);

        server.resume();
        playsToTheEnd();
        server.restart();
        playsToTheEnd();
    }
};

QTEST_MAIN(SoundPlayerTest)
#include "tst_soundplayer.moc"
