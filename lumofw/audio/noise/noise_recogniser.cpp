#include "lumofw/audio/noise/noise_recogniser.h"

#include "lumofw/audio/json_literal.h"
#include "lumofw/audio/path/ring_buffer.h"
#include "lumofw/base/trace.h"

#include <algorithm>

namespace lumofw {
namespace {

constexpr PcmFormat onlyFormat{FrontEnd::rate, 1};
constexpr int msPerFrame = 1000 / FrontEnd::framesPerSecond;

bool hasText(const LumofwJsonValue *object, const char *member, std::string_view text)
{
    return lumofw_json_object_get_string(object, member, "") == text;
}

} // namespace

int NoiseRecogniser::create(const LumofwJsonValue *argument)
{
    allMembers(argument, [this](const char *member, const LumofwJsonValue *value) {
        setParameter(member, value);
        return true;
    });
    return LUMOFW_OK;
}

int NoiseRecogniser::setParameter(std::string_view name, const LumofwJsonValue *value)
{
    if (name == "noiseRecTrainingMode")
        return setTrainingMode(lumofw_json_get_bool(value, false));

    if (name == "intermediateResultPeriod")
        m_intermediatePeriodMs = lumofw_json_get_int(value, 0);
    else if (name == "trainingSessions")
        m_training.setSessionCount(lumofw_json_get_int(value, 1));
    else if (name == "currentSession")
        m_training.setCurrentSession(lumofw_json_get_int(value, 0));
    else if (name == "newModelName")
        m_training.nameModel(lumofw_json_get_string(value, "aModelWithNoName"));
    else if (!m_models.setAttribute(name, value) && m_models.isEmpty())
        return setDebugParameter(name, value);
    return LUMOFW_OK;
}

int NoiseRecogniser::setTrainingMode(bool training)
{
    if (!isIdle())
        return LUMOFW_ERROR_BUSY;
    m_trainingMode = training;
    return LUMOFW_OK;
}

int NoiseRecogniser::setDebugParameter(std::string_view name, const LumofwJsonValue *value)
{
    if (!m_debugSettings.set(name, value))
        return LUMOFW_ERROR_UNSUPPORTED;
    if (name == "debugAudioFile")
        m_debugSettings.folder.reset();
    else if (name == "debugAudioDir")
        m_debugSettings.file.clear();
    return LUMOFW_OK;
}

int NoiseRecogniser::registerCallback(std::string_view event, LumofwAudioEventFunction function,
                                      void *userData)
{
    if (event != "results" && event != "events")
        return LUMOFW_ERROR_INVALID;
    (event == "results" ? m_onResults : m_onEvent) = {function, userData};
    return LUMOFW_OK;
}

int NoiseRecogniser::setFormat(PcmFormat format)
{
    return format == onlyFormat ? LUMOFW_OK : LUMOFW_ERROR_INVALID;
}

int NoiseRecogniser::init()
{
    return m_frontEnd.init();
}

int NoiseRecogniser::start()
{
    LUMOFW_LOG_VERBOSE(noiseRecTag, "Start called.");
    if (isRunning()) {
        LUMOFW_LOG_DEBUG(noiseRecTag, "Already started.");
        return LUMOFW_OK;
    }
    if (state == LumofwModuleState::PostProcessing)
        return LUMOFW_ERROR_BUSY;
    if (const int status = m_frontEnd.startUtterance())
        return status;

    m_debugRecording =
        DebugRecording::open(m_debugSettings.fileNameFor(name), onlyFormat, noiseRecTag);
    lumofw_audio_module_set_debug_file(this, m_debugRecording ? m_debugRecording->file() : nullptr);
    if (const int status = lumofw_audio_module_start_output(this)) {
        endRecording();
        return status;
    }

    if (m_trainingMode)
        m_training.beginSession();
    m_models.beginSound(
        m_intermediatePeriodMs > 0 ? std::max(1, m_intermediatePeriodMs / msPerFrame) : 0);
    m_heardFrames = false;
    return LUMOFW_OK;
}

bool NoiseRecogniser::stop(unsigned flags)
{
    LUMOFW_LOG_VERBOSE(noiseRecTag, "Stop called (flags: 0x%x)", flags);
    const bool aborted = flags & LUMOFW_STOP_ABORT;
    bool stopped = aborted;
    if (isRunning()) {
        endRecording();
        if (m_trainingMode)
            m_training.endSession();
        if (!aborted)
            stopped = deliverResults();
    }
    lumofw_audio_module_stop_output(this, flags);
    LUMOFW_LOG_VERBOSE(noiseRecTag, "Stop done with ret: %s", stopped ? "true" : "false");
    return stopped;
}

void NoiseRecogniser::endRecording()
{
    m_frontEnd.endUtterance();
    lumofw_audio_module_set_debug_file(this, nullptr);
    if (m_debugRecording)
        LUMOFW_LOG_VERBOSE(noiseRecTag, "Saved ASR input as '%s'",
                           m_debugRecording->name().c_str());
    m_debugRecording.reset();
}

/// False when they come later: making a model takes a while, and whoever stopped us may be waiting.
bool NoiseRecogniser::deliverResults()
{
    if (m_debugSettings.oneShot)
        m_debugSettings = {std::nullopt, {}, true};
    if (m_trainingMode && lumofw_audio_module_post(this, "results", nullptr) == LUMOFW_OK) {
        lumofw_audio_module_begin_post_processing(this);
        return false;
    }
    m_onResults(m_trainingMode ? m_training.conclude() : recognitionResults());
    return true;
}

JsonPtr NoiseRecogniser::recognitionResults() const
{
    JsonPtr results = m_heardFrames ? m_models.testResults() : nullptr;
    const bool tested = !lumofw_json_array_is_empty(results.get());
    return jsonObject(
        {{"results", std::move(results)}, {"resultOk", tested}, {"hypothesis", false}});
}

int NoiseRecogniser::command(std::string_view name, const LumofwJsonValue *data, JsonPtr &)
{
    if (name == "vadMark") {
        if (m_trainingMode && hasText(data, "silence", "token"))
            m_training.setCollectingNoise(false);
        else if (m_trainingMode && hasText(data, "voiced", "bos"))
            m_training.setCollectingNoise(true);
        return LUMOFW_OK;
    }
    if (name != "results")
        return LUMOFW_ERROR_UNSUPPORTED;

    if (state == LumofwModuleState::PostProcessing) {
        m_onResults(m_training.conclude());
        lumofw_audio_module_finished(this, LUMOFW_STOP_NORMAL);
    } else {
        LUMOFW_LOG_WARN(noiseRecTag, "Result processing failed; module state now %d", int(state));
    }
    return LUMOFW_OK;
}

void NoiseRecogniser::dataAvailable(LumofwRingBuffer *ring)
{
    bool wantsStop = false;
    if (isRunning() && !stopping && !m_askingForStop) {
        const platform::BufferPieces sound = lumofw_ring_region(ring, this);
        wantsStop = analyse(sound.first, sound.firstSize) != LUMOFW_OK
                    || analyse(sound.second, sound.secondSize) != LUMOFW_OK;
    }
    lumofw_ring_pass(ring, this, regionLength);

    if (wantsStop) {
        LUMOFW_LOG_DEBUG(noiseRecTag, "Event: %s", "stop");
        m_askingForStop = true;
        m_onEvent(jsonObject({{"event", "stop"}}));
        m_askingForStop = false;
    }
}

int NoiseRecogniser::analyse(const std::uint8_t *bytes, std::size_t length)
{
    const auto handleFrame = [this](const Features &frame) -> int {
        m_heardFrames = true;
        if (m_trainingMode)
            return m_training.record(frame);
        m_models.match(frame);
        return LUMOFW_OK;
    };
    return m_frontEnd.process(reinterpret_cast<const std::int16_t *>(bytes),
                              length / sizeof(std::int16_t), handleFrame);
}

const LumofwRecogniserCapabilities *NoiseRecogniser::recogniserQuery() const
{
    static constexpr LumofwRecogniserCapabilities capabilities;
    return &capabilities;
}

int NoiseRecogniser::addModel(ModelPtr model)
{
    return m_models.add(model);
}

ModelPtr NoiseRecogniser::takeTrainedModel()
{
    return m_training.takeModel();
}

int NoiseRecogniser::loadModel(std::string_view bytes, const LumofwJsonValue *name,
                               ModelPtr &model) const
{
    NoiseModel loaded;
    if (const int status = readNoiseModel(bytes, loaded))
        return status;
    loaded.name = lumofw_json_get_string(name, "");
    model = std::make_shared<NoiseModel>(std::move(loaded));
    return LUMOFW_OK;
}

int NoiseRecogniser::saveModel(const NoiseModel &model, std::string &bytes) const
{
    bytes = writeNoiseModel(model);
    return bytes.empty() ? LUMOFW_ERROR_INTERNAL : LUMOFW_OK;
}

} // namespace lumofw
