#include "core/files.h"
#include "core/system.h"
#include "support/freshhome.h"
#include "support/json.h"
#include "support/logcapture.h"
#include "support/sounds/noiseuser.h"

#include <QDir>
#include <QSignalSpy>

using namespace sounds;
using Mode = NoiseRecognition::NrMode;
using Texts = QStringList;

namespace {

constexpr int never = 3'600'000;

QString modelPath(const QString &name)
{
    return System::pathInDirectory("noiseModels/" + name);
}

/// Hums measure about 12 against their model, other sounds several times that.
void acceptHums(NoiseUser &user, const QString &model)
{
    user.nr.setParameter(model, "lwrbnd", 0);
    user.nr.setParameter(model, "uprbnd", 40);
    user.nr.setParameter(model, "loccut", 1);
}

/// The wall clock has no say, so that the machine's load has none.
void listen(NoiseUser &user)
{
    user.nr.setNoiseTimeout(never);
    user.nr.setMode(Mode::NR_USE);
    QVERIFY(user.nr.startRecording());
    user.takeSaid();
}

Texts answersTo(NoiseUser &user, Kind kind)
{
    user.make(singleTake(kind, user.seed++));
    return user.takeSaid();
}

} // namespace

class NoiseRecognitionTest : public QObject
{
    Q_OBJECT

    Framework m_framework;
    std::optional<FreshHome> m_home;
    std::optional<LogCapture> m_log;
    QByteArray m_hum;

    void install(const QString &name, const QByteArray &model)
    {
        QVERIFY(QDir().mkpath(modelPath("")));
        QVERIFY(writeAtomically(modelPath(name), model));
    }

private slots:
    void initTestCase()
    {
        init();
        NoiseUser user;
        QSignalSpy listChanges(&user.nr, &NoiseRecognition::notifyAvailableModels);
        user.train(Kind::Hum, "hum.txt");
        QCOMPARE(user.takeSaid(), Texts({"1/3", "2/3", "trained"}));
        QCOMPARE(user.nr.availableModels(), Texts{"hum.txt"});
        QCOMPARE(listChanges.count(), 1);
        m_hum = readFile(modelPath("hum.txt")).value();
    }

    void init()
    {
        m_home.emplace();
        m_log.emplace();
    }

    void aCalibratedSoundIsRecognisedAlsoAfterARestart()
    {
        install("hum.txt", m_hum);
        install("damaged.txt", "{\"formatVersion\": 1");
        QVariant saved;
        {
            NoiseUser user;
            user.seed = 100;
            QSignalSpy samples(&user.nr, &NoiseRecognition::testResult);
            QSignalSpy evaluation(&user.nr, &NoiseRecognition::evaluationResult);
            user.calibrate("hum.txt", Kind::Hum, {Kind::Syllable, Kind::Hiss});
            QCOMPARE(samples.count(), 12);
            QCOMPARE(asJson(QVariantList(evaluation.value(0)).mid(4)), "[5,3,4]");
            saved = user.nr.save({});
        }
        NoiseUser user;
        user.nr.load(saved);
        QCOMPARE(user.nr.availableModels().size(), 2);
        listen(user);
        user.seed = 100;
        QCOMPARE(answersTo(user, Kind::Hum), Texts{"hum.txt"});
        QCOMPARE(answersTo(user, Kind::Syllable), Texts{"fail"});
        user.make(Take(5).pause(3000));
        QCOMPARE(user.takeSaid(), Texts());
    }

    void aSoundThatFitsTwoModelsPressesNothingUntilOneIsRemoved()
    {
        install("a.txt", m_hum);
        install("b.txt", m_hum);
        NoiseUser user;
        acceptHums(user, "a.txt");
        acceptHums(user, "b.txt");
        listen(user);
        QCOMPARE(answersTo(user, Kind::Hum), Texts{"fail"});

        QSignalSpy removed(&user.nr, &NoiseRecognition::removingModel);
        user.make(Take(3).pause(500).add(Kind::Hum));
        user.nr.removeModel("a.txt");
        QCOMPARE(user.takeSaid(), Texts()); // nor does the sound that the removal cut short
        QCOMPARE(answersTo(user, Kind::Hum), Texts{"b.txt"});
        QVERIFY(!QFile::exists(modelPath("a.txt")));

        user.nr.stopRecording();
        user.nr.removeModel("../noiseModels/b.txt");
        QVERIFY(QFile::exists(modelPath("b.txt")));
        user.nr.removeModel("b.txt");
        QVERIFY(!user.microphone.isCapturing());
        QCOMPARE(removed.count(), 2);
        QCOMPARE(user.nr.availableModels(), Texts());
    }

    void aNoiseThatGoesOnIsJudgedAtTheTimeout()
    {
        install("hum.txt", m_hum);
        NoiseUser user;
        listen(user);
        user.nr.setNoiseTimeout(50);
        user.make(Take(3).pause(500).add(Kind::Hum)); // and no silence that would end it
        NoiseUser::await([&] { return !user.said.isEmpty(); });
        QVERIFY(user.microphone.isCapturing());
    }

    void itIsDeafWhilePausedAndOutlivesALooseCable()
    {
        install("hum.txt", m_hum);
        NoiseUser user;
        acceptHums(user, "hum.txt");
        listen(user);
        user.nr.setNoiseRecPaused(true);
        QCOMPARE(answersTo(user, Kind::Hum), Texts());
        user.nr.setNoiseRecPaused(false);
        QCOMPARE(answersTo(user, Kind::Hum), Texts{"hum.txt"});

        user.microphone.setPlugged(false);
        NoiseUser::await([&] { return !user.said.isEmpty(); });
        QCOMPARE(user.takeSaid(), Texts{"fail"});
        user.microphone.setPlugged(true);
        NoiseUser::await([&] { return user.microphone.isCapturing(); });
        QCOMPARE(answersTo(user, Kind::Hum), Texts{"hum.txt"});
    }

    void testsReportOnTheTargetAndSilenceIsAnEmptySample()
    {
        install("hum.txt", m_hum);
        NoiseUser user;
        QSignalSpy results(&user.nr, &NoiseRecognition::testResult);
        acceptHums(user, "hum.txt");
        user.nr.setTestTarget("hum.txt");
        user.nr.setMode(Mode::NR_TEST);
        user.record(singleTake(Kind::Hum, 30));
        user.record(singleTake(Kind::Syllable, 31));
        user.record(Take(32).pause(3000));
        QCOMPARE(results.count(), 2);
        QCOMPARE(asJson(results[0].mid(2)), "[true,true,false,true]");
        QCOMPARE(asJson(results[1].mid(2)), "[false,false,false,true]");
        QVERIFY(results[1][0].toInt() > 40 && results[1][1].toInt() > 10);

        results.clear();
        user.nr.setMode(Mode::NR_AUTOTEST);
        user.record(Take(32).pause(3000));
        user.nr.setMode(Mode::NR_NOUSE);
        user.record(singleTake(Kind::Hum, 33));
        QCOMPARE(results.count(), 1);
        QCOMPARE(asJson(results[0]), "[0,0,false,false,false,false]");
        QCOMPARE(user.takeSaid(), Texts());
    }

    void aTrainingThatGoesWrongSaysSoAndBeginsAnew()
    {
        NoiseUser user;
        user.nr.setMode(Mode::NR_TRAIN);
        user.record(Take(1).pause(1500));
        user.record(trainingTake(Kind::Hum, 2));
        user.nr.abortTraining();
        QCOMPARE(user.takeSaid(), Texts({"notEnoughNoise", "1/3"}));

        user.train(Kind::Hum, "../outside");
        QCOMPARE(user.takeSaid(), Texts({"1/3", "2/3", "notSaved"}));
        QVERIFY(!QFile::exists(modelPath("../outside.txt")));

        QVERIFY(QDir().rmdir(modelPath("")));
        user.train(Kind::Hum, "hum");
        QCOMPARE(user.takeSaid(), Texts({"1/3", "2/3", "notSaved"}));
        QCOMPARE(user.nr.availableModels(), Texts());
    }

    void trainingAgainKeepsTheLimitsUnlessTheModelWasRemoved()
    {
        install("hum.txt", "damaged");
        NoiseUser user;
        acceptHums(user, "hum.txt");
        user.train(Kind::Hum, "hum");
        QCOMPARE(user.nr.availableModels(), Texts{"hum.txt"});
        listen(user);
        QCOMPARE(answersTo(user, Kind::Hum), Texts{"hum.txt"});

        user.nr.removeModel("hum.txt");
        user.train(Kind::Hum, "hum");
        listen(user);
        QCOMPARE(answersTo(user, Kind::Hum), Texts{"fail"}); // below the default lower bound
    }

    void leavingATrainingSessionIsNoFailedNoise()
    {
        NoiseUser user;
        user.nr.setMode(Mode::NR_TRAIN);
        user.nr.startRecording();
        user.make(trainingTake(Kind::Hum, 1));
        user.nr.setMode(Mode::NR_USE);
        QCOMPARE(user.takeSaid(), Texts{"1/3"});
    }

    void settingsAreRebuiltButSurviveAStartWithoutAMicrophone()
    {
        install("hum.txt", m_hum);
        const QByteArray limits =
            "{'modelName': 'hum.txt', 'lwrbnd': 5, 'uprbnd': 60, 'loccut': 0.45}";
        const auto settings = [](const QByteArray &models, const QByteArray &more = {}) {
            return json("{'other': 1, 'nrSettings': {'vadSensitivity': 2, 'noiseTimeout': 900, "
                        + more + "'useFailSound': true, 'nrModelSettings': [" + models + "]}}");
        };
        {
            NoiseUser user;
            const QVariant stored = settings(limits + ", {'modelName': 'gone.txt'}, 7", "'x': 1, ");
            user.nr.load(stored);
            user.nr.load(json("{'nrSettings': {'vadSensitivity': 4, 'noiseTimeout': 0}}"));
            user.nr.setParameter("hum.txt", "unknown", 1);
            QCOMPARE(asJson(user.nr.save(stored)), asJson(settings(limits)));
        }
        NoiseRecognition deaf(std::make_shared<NoiseRecognitionSingleton>());
        QVERIFY(!deaf.usable() && !deaf.startRecording());
        deaf.load(settings(limits));
        deaf.setMode(Mode::NR_TRAIN);
        deaf.setNoiseRecPaused(true);
        QCOMPARE(asJson(deaf.save(settings(limits))), asJson(settings(limits)));
    }

    /// Mostly for ThreadSanitizer: the GUI thread is at the shared state all through.
    void itIsUsedFromTheGuiThreadWhileResultsArrive()
    {
        install("old.txt", m_hum);
        NoiseUser user;
        QTimer meddler;
        meddler.callOnTimeout([&nr = user.nr] {
            nr.save({});
            nr.setTestTarget("old.txt");
            nr.setNewModelName("new");
            nr.setExpectation(false, true);
            nr.calibrate();
            for (const QString &model : nr.availableModels())
                nr.getModelParameters(model);
        });
        meddler.start(1);
        user.train(Kind::Hiss, "new");
        user.nr.setMode(Mode::NR_AUTOTEST);
        user.record(singleTake(Kind::Hum, 40));
        QCOMPARE(user.nr.availableModels(), Texts({"old.txt", "new.txt"}));

        listen(user);
        user.make(Take(3).pause(500).add(Kind::Hum));
        user.nr.exit();
        QVERIFY(!user.microphone.isCapturing() && !user.nr.startRecording());
        QCOMPARE(user.takeSaid(), Texts());
    }
};

QTEST_GUILESS_MAIN(NoiseRecognitionTest)
#include "tst_noiserecognition.moc"
