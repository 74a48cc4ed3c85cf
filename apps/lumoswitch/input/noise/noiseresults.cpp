// What the noise switch makes of the speech manager's notifications, on the audio thread, and the
// calibration that they feed.

#include "core/log.h"
#include "input/noise/noiserecognitionsingleton.h"
#include "lumofw/audio/json_literal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

/// The cap keeps what an absurd model measures within the calibration's arithmetic.
int truncated(double value)
{
    return int(std::min(value, 1e8));
}

bool passes(const QJsonValue &entry)
{
    return entry["Passes tests"] == "true";
}

} // namespace

void NoiseRecognitionSingleton::resultsCb(void *self, LumofwSpeechEvent type, int,
                                          const void *payload)
{
    auto &that = *static_cast<NoiseRecognitionSingleton *>(self);
    switch (type) {
    case LUMOFW_SPEECH_START_RECORDING: {
        const bool calibrating = that.m_shared->mode == NoiseRecognition::NR_AUTOTEST;
        that.m_shared->sampleTaken = !calibrating;
        emit that.recordStart();
        break;
    }
    case LUMOFW_SPEECH_STOP_RECORDING:
        that.takeSample({});
        emit that.recordStop();
        break;
    case LUMOFW_SPEECH_RESULT: {
        const auto &result = *static_cast<const LumofwSpeechResult *>(payload);
        const QString text = QString::fromStdString(lumofw::jsonText(result.json));
        LOG_DEBUG("%ls", qUtf16Printable(text));
        that.onResult(QJsonDocument::fromJson(text.toUtf8()).object());
        if (result.status == LUMOFW_RESULT_ERROR)
            emit that.captureFailed();
        break;
    }
    case LUMOFW_SPEECH_BOS:
        emit that.startTimerSignal();
        break;
    case LUMOFW_SPEECH_EOS:
        emit that.stopTimerSignal();
        break;
    default:
        break;
    }
}

void NoiseRecognitionSingleton::onResult(const QJsonObject &document)
{
    const bool removing = m_shared->removing;
    switch (m_shared.get(&Shared::mode)) {
    case NoiseRecognition::NR_USE:
        if (!removing)
            onUseResult(document);
        break;
    case NoiseRecognition::NR_TEST:
        if (const auto data = removing ? std::nullopt : extractTestData(document)) {
            emit testResult(float(data->variance), float(data->topPeak), data->pass, data->passVar,
                            data->isLocalised, data->hasPeaks);
        }
        break;
    case NoiseRecognition::NR_TRAIN:
        onTrain(document);
        break;
    case NoiseRecognition::NR_AUTOTEST:
        takeSample(extractTestData(document).value_or(TestData()));
        break;
    case NoiseRecognition::NR_NOUSE:
        break;
    }
}

void NoiseRecognitionSingleton::onUseResult(const QJsonObject &document)
{
    QStringList passed;
    const QJsonArray results = document["results"].toArray();
    for (const QJsonValue &entry : results) {
        if (passes(entry))
            passed.append(entry["Model name"].toString());
    }
    if (passed.size() == 1)
        emit recordPass(passed.first());
    else
        emit recordFail();
}

void NoiseRecognitionSingleton::onTrain(const QJsonObject &document)
{
    const QJsonValue session = document["results"][0];
    if (!session["currentSession"].isUndefined()) {
        const int current = session["currentSession"].toInt();
        const int sessions = session["maxSessions"].toInt();
        LOG_DEBUG("%i of %i training sessions done.", current, sessions);
        emit trainingProgress(current, sessions);
        return;
    }

    // The run is over, one way or another: also when the microphone went in the middle of it.
    setRecogniserParameter("currentSession", lumofw::toJson(maxSessions));
    lumofw::AcmodelPtr model(lumofw_audio_speechmgr_new_acmodel(manager()));
    if (m_shared.get(&Shared::removing))
        return;
    if (model)
        keepTrainedModel(std::move(model));
    else
        emit trainingFail(document["error"][0]["errorReason"].toString("internalError"));
}

std::optional<NoiseRecognitionSingleton::TestData>
NoiseRecognitionSingleton::extractTestData(const QJsonObject &document) const
{
    const QString target = m_shared->testTarget;
    const QJsonArray results = document["results"].toArray();
    for (const QJsonValue &entry : results) {
        if (entry["Model name"] == target) {
            return TestData{truncated(entry["variance"].toDouble()),
                            truncated(entry["topPeak"].toDouble() * 100),
                            passes(entry),
                            entry["Passes var"] == "TRUE",
                            entry["is localised"] == "TRUE",
                            entry["Has peaks"] == "TRUE"};
        }
    }
    LOG_DEBUG("ERROR: target test array, %ls, not present.", qUtf16Printable(target));
    return std::nullopt;
}

/// Each recording of a calibration gives exactly one: its result, or an empty one at its end.
void NoiseRecognitionSingleton::takeSample(const TestData &data)
{
    {
        const auto shared = m_shared.lock();
        if (std::exchange(shared->sampleTaken, true))
            return;
        shared->calibration.add(
            {data.variance, data.topPeak, shared->expectsTest, shared->expectsPass});
    }
    emit testResult(float(data.variance), float(data.topPeak), false, false, false, false);
}

void NoiseRecognitionSingleton::setExpectation(bool isTest, bool shouldPass)
{
    const auto shared = m_shared.lock();
    shared->expectsTest = isTest;
    shared->expectsPass = shouldPass;
}

void NoiseRecognitionSingleton::calibrate()
{
    NoiseRecognitionAutocalibration calibration = m_shared->calibration;
    const auto limits = calibration.calibrate();
    if (!limits) {
        LOG_DEBUG("ERROR: calibration failed");
        emit evaluationResult(-1, -1, -1, -1, -1, -1, -1);
        return;
    }
    LOG_DEBUG("calibration succesfull");
    LOG_DEBUG("Calibration result: upper: %i, lower: %i, loccut: %i", limits->upper, limits->lower,
              limits->loccut);
    const auto counts = calibration.evaluate(*limits);
    LOG_DEBUG("result was %s", counts.fPos + counts.fNeg > 0 ? "bad" : "good");
    emit calibrationResult(limits->lower, limits->upper, limits->loccut);
    emit evaluationResult(counts.inactive, counts.total, counts.fPos, counts.fNeg,
                          counts.toCalibrate, counts.toPassTest, counts.toFailTest);
}
