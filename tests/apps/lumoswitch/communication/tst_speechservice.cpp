#include "communication/speech/sapi5.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

constexpr int patience = 60000;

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

/// Records what the private desktop's loudspeaker plays.
class Ear
{
public:
    Ear() { m_recorder.start("parec", {"-d", "speaker.monitor", "--latency-msec=20"}); }
    ~Ear()
    {
        m_recorder.kill();
        m_recorder.waitForFinished();
    }

    bool isListening() { return m_recorder.waitForReadyRead(patience); }
    bool hasHeardSound()
    {
        const QByteArray samples = m_recorder.readAllStandardOutput();
        m_heard |= std::any_of(samples.begin(), samples.end(), [](char c) { return c > 16; });
        return m_heard;
    }

private:
    QProcess m_recorder;
    bool m_heard = false;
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
            QTRY_COMPARE_WITH_TIMEOUT(rig.done.count(), 1, patience);
            rig.sapi.speakUser("hello");
            QTRY_COMPARE_WITH_TIMEOUT(rig.done.count(), 2, patience);
            QCOMPARE(rig.started.count(), 0);
            QVERIFY(rig.sapi.getNameList().isEmpty());
        }
        qunsetenv("SPEECHD_CMD");
    }

    void theUserIsHeardOverALongAnnouncement()
    {
        Ear ear;
        QVERIFY(ear.isListening());
        Rig rig;
        rig.sapi.setText(QString("on and on ").repeated(200));
        QTRY_VERIFY_WITH_TIMEOUT(rig.sapi.isSpeaking(), patience);
        QTRY_VERIFY_WITH_TIMEOUT(ear.hasHeardSound(), patience);

        rig.sapi.speakUser("Hyvää päivää.\n.\nTea");
        QTRY_COMPARE_WITH_TIMEOUT(rig.done.count(), 1, patience);
        QCOMPARE(rig.started.count(), 2);
    }

    void voicesAreListedWithoutTheirVariants()
    {
        Rig rig;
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
        QTRY_COMPARE_WITH_TIMEOUT(rig.done.count(), 1, patience);
        signalTheService("KILL");
        rig.sapi.setText("b");
        QTRY_COMPARE_WITH_TIMEOUT(rig.done.count(), 2, patience);
        rig.started.clear();
        rig.sapi.setText("c");
        QTRY_COMPARE_WITH_TIMEOUT(rig.started.count(), 1, patience);
    }

    void aHungServiceHoldsUpNeitherScanningNorTheEnd()
    {
        Rig rig;
        rig.sapi.setText("a");
        QTRY_COMPARE_WITH_TIMEOUT(rig.done.count(), 1, patience);
        signalTheService("STOP");
        rig.sapi.setText("b");
        QTRY_COMPARE_WITH_TIMEOUT(rig.done.count(), 2, patience);
    }
};

QTEST_GUILESS_MAIN(SpeechServiceTest)
#include "tst_speechservice.moc"
