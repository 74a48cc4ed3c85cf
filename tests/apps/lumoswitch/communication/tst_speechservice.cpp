#include "communication/speech/sapi5.h"
#include "support/desktop/loudspeaker.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

struct Rig
{
    Rig()
    {
        sapi.setImmediate(true);
        sapi.setInterest(Sapi5::InterestStartInputStream);
        sapi.setInterest(Sapi5::InterestEndInputStream);
    }

    Sapi5Singleton engine{platform::createSpeechService()};
    Sapi5 sapi{nullptr, engine};
    QSignalSpy started{&sapi, &Sapi5::startInputStream};
    QSignalSpy done{&sapi, &Sapi5::speechDone};
};

void signalTheService(const QString &signal)
{
    QFile file(qEnvironmentVariable("XDG_RUNTIME_DIR")
               + "/speech-dispatcher/pid/speech-dispatcher.pid");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QProcess::execute("sh", {"-c", "kill -" + signal + ' ' + file.readAll().trimmed()}),
             0);
}

} // namespace

/// The engine on the real Speech Dispatcher.
class SpeechServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void withNoServiceEveryAttemptStillEnds()
    {
        qputenv("SPEECHD_CMD", "/bin/false");
        {
            Rig rig;
            rig.sapi.setText("anybody there");
            AWAIT_EQUAL(rig.done.count(), 1);
            rig.sapi.speakUser("hello");
            AWAIT_EQUAL(rig.done.count(), 2);
            QCOMPARE(rig.started.count(), 0);
            QVERIFY(rig.sapi.getNameList().isEmpty());
        }
        qunsetenv("SPEECHD_CMD");
    }

    void theUserIsHeardOverALongAnnouncement()
    {
        desktop::Loudspeaker loudspeaker;
        Rig rig;
        rig.sapi.setText(QString("on and on ").repeated(200));
        AWAIT(rig.sapi.isSpeaking());
        AWAIT(loudspeaker.hasSounded());

        rig.sapi.setUserVoiceByName("Finnish");
        rig.sapi.speakUser("Hyvää päivää.\n.\nTea");
        AWAIT_EQUAL(rig.done.count(), 1);
        AWAIT_EQUAL(rig.started.count(), 2);
    }

    void voicesAreListedWithoutTheirVariants()
    {
        Rig rig;
        AWAIT(!rig.sapi.getNameList().isEmpty());
        const QStringList names = rig.sapi.getNameList();
        QVERIFY2(names.size() > 20 && names.size() < 500,
                 qPrintable(QString::number(names.size())));
        QVERIFY2(names.first().startsWith("English"), qPrintable(names.first()));

        rig.sapi.setUserVoice(names.indexOf("Finnish"));
        QCOMPARE(rig.sapi.userVoiceName(), "Finnish");
        QCOMPARE(rig.sapi.programVoiceName(), names.first());
    }

    void speechResumesAfterTheServiceDied()
    {
        Rig rig;
        rig.sapi.setText("a");
        AWAIT(rig.started.count() == 1 && rig.done.count() == 1);
        signalTheService("KILL");
        rig.sapi.setText("b");
        AWAIT_EQUAL(rig.done.count(), 2);
        rig.started.clear();
        rig.sapi.setText("c");
        AWAIT(!rig.started.isEmpty());
    }

    void aHungServiceHoldsUpNeitherScanningNorTheEnd()
    {
        Rig rig;
        rig.sapi.setText("a");
        AWAIT(rig.started.count() == 1 && rig.done.count() == 1);
        signalTheService("STOP");
        rig.sapi.setText("b");
        AWAIT_EQUAL(rig.done.count(), 2);
    }
};

QTEST_GUILESS_MAIN(SpeechServiceTest)
#include "tst_speechservice.moc"
