#pragma once

#include "input/noise/noiserecognitionsingleton.h"
#include "lumofw/audio/init.h"
#include "lumofw/lang/init.h"
#include "lumofw/support/framework.h"
#include "support/sounds/virtualmicrophone.h"

#include <QTest>

namespace sounds {

/// What the noise switch needs below it.
struct Framework
{
    support::BaseLayer base;
    support::Layer audio{lumofw_audio_init, lumofw_audio_deinit};
    support::Layer lang{lumofw_lang_init, lumofw_lang_deinit};
};

/// Someone at a microphone, with a noise switch that has just started.
struct NoiseUser
{
    using Mode = NoiseRecognition::NrMode;

    NoiseUser()
    {
        QObject::connect(&nr, &NoiseRecognition::recordStop, [this] { ++m_stops; });
        QObject::connect(&nr, &NoiseRecognition::recordPass, [this](QString m) { said << m; });
        QObject::connect(&nr, &NoiseRecognition::recordFail, [this] { said << "fail"; });
        QObject::connect(&nr, &NoiseRecognition::trainingPass, [this] { said << "trained"; });
        QObject::connect(&nr, &NoiseRecognition::trainingFail, [this](QString r) { said << r; });
        QObject::connect(&nr, &NoiseRecognition::trainingProgress,
                         [this](int done, int of) { said << QString("%1/%2").arg(done).arg(of); });
    }

    template <typename Condition>
    static void await(Condition condition)
    {
        if (!QTest::qWaitFor(condition, 60'000))
            qFatal("The noise switch does not answer");
    }

    /// What the noise switch has reported since the last call.
    QStringList takeSaid()
    {
        QCoreApplication::processEvents();
        return std::exchange(said, {});
    }

    /// Makes a sound while a recording is on.
    void make(const Samples &sound)
    {
        microphone.play(sound);
        await([this] { return microphone.hasPlayed() || !microphone.isCapturing(); });
    }

    /// One whole recording.
    void record(const Samples &sound)
    {
        QCoreApplication::processEvents();
        const int stops = m_stops;
        microphone.play({});
        if (!nr.startRecording())
            qFatal("The noise switch does not record");
        make(sound);
        nr.stopRecording();
        await([&] { return m_stops > stops; });
    }

    void train(Kind kind, const QString &name)
    {
        nr.setMode(Mode::NR_TRAIN);
        nr.setNewModelName(name);
        for (int session = 0; session < nr.maxSessions(); ++session)
            record(trainingTake(kind, seed++));
    }

    /// Answers the settings page's commands, and applies the limits as it does.
    void calibrate(const QString &model, Kind kind, const std::vector<Kind> &others)
    {
        nr.setMode(Mode::NR_AUTOTEST);
        nr.setTestTarget(model);
        nr.resetCalibration();
        std::size_t other = 0;
        for (const int entry : {0, 0, 2, 1, 2, 0, 1, 2, 1, 2, 0, 0}) {
            nr.setExpectation(entry != 0, entry != 2);
            record(singleTake(entry == 2 ? others[other++ % others.size()] : kind, seed++));
        }
        const QObject once;
        QObject::connect(&nr, &NoiseRecognition::calibrationResult, &once,
                         [&](int lower, int upper, int loccut) {
                             nr.setParameter(model, "lwrbnd", float(lower));
                             nr.setParameter(model, "uprbnd", float(upper));
                             nr.setParameter(model, "loccut", float(std::min(loccut, 100)) / 100);
                         });
        nr.calibrate();
    }

    VirtualMicrophone microphone;
    NoiseRecognition nr{std::make_shared<NoiseRecognitionSingleton>()};
    QStringList said;
    unsigned seed = 1; ///< of the next sound

private:
    int m_stops = 0;
};

} // namespace sounds
