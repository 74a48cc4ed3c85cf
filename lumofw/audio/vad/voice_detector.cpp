#include "lumofw/audio/vad/voice_detector.h"

#include "lumofw/audio/json_literal.h"
#include "lumofw/base/trace.h"

#include <cmath>
#include <utility>

namespace lumofw {
namespace {

constexpr char tag[] = "LumofwAudio/VAD";
constexpr char timeFormat[] = "%04d-%02d-%02d %02d:%02d:%02d.%03d";

/// The loudness of each channel, from 0 to 1. All are 0 without a frame.
std::vector<double> channelLevels(const std::int16_t *frame, std::size_t count, unsigned channels)
{
    std::vector<double> levels(channels);
    for (unsigned channel = 0; frame && channel < channels; ++channel) {
        std::int64_t squares = 0;
        for (std::size_t i = channel; i < count; i += channels)
            squares += frame[i] * frame[i];
        levels[channel] = std::sqrt(double(squares) * channels / double(count)) / -INT16_MIN;
    }
    return levels;
}

} // namespace

int VoiceDetector::create(const LumofwJsonValue *argument)
{
    m_settings.read(argument);
    m_levels.setSensitivity(m_settings.sensitivity);
    return LUMOFW_OK;
}

JsonPtr VoiceDetector::parameter(std::string_view name) const
{
    return m_settings.get(name);
}

int VoiceDetector::setParameter(std::string_view name, const LumofwJsonValue *value)
{
    const int status = m_settings.set(name, value);
    m_levels.setSensitivity(m_settings.sensitivity);
    if (name == "preFilterEnabled") {
        m_levels.setPreFiltered(m_settings.preFilterEnabled);
        m_preFilter = {};
    }
    return status;
}

int VoiceDetector::registerCallback(std::string_view event, LumofwAudioEventFunction function,
                                    void *userData)
{
    if (event == "audioLevel")
        m_onLevel = {function, userData};
    else if (event == "events")
        m_onEvent = {function, userData};
    else if (event == "debug")
        m_onDebug = {function, userData};
    else
        return LUMOFW_ERROR_INVALID;
    return LUMOFW_OK;
}

int VoiceDetector::setFormat(PcmFormat format)
{
    const std::size_t frameSize = format.bytesIn(VadSettings::frameMs);
    if (const int status = lumofw_reader_init(&m_reader, this, frameSize, lookBack))
        return status;
    m_format = format;
    m_filteredFrame.resize(frameSize / sizeof(std::int16_t));
    return LUMOFW_OK;
}

int VoiceDetector::start()
{
    if (std::exchange(m_forgetNoiseLevel, false))
        m_levels.forgetNoiseLevel();
    if (std::exchange(m_forgetSpeechLevel, false))
        m_levels.forgetSpeechLevel();
    m_levels.beginRecording();
    m_runs = {};
    m_inSpeech = false;

    openDebugFiles();
    lumofw_reader_set_keep(&m_reader, lookBack);
    lumofw_reader_set_passing(&m_reader, !m_settings.detects());
    return m_settings.detects() ? LUMOFW_OK : lumofw_audio_module_start_output(this);
}

bool VoiceDetector::stop(unsigned flags)
{
    const bool endsUtterance = std::exchange(m_inSpeech, false) && m_settings.detects();
    emitLevel(nullptr);
    m_preFilter = {};
    const bool wasPassing = isPassing();
    lumofw_reader_flush(&m_reader, !wasPassing);
    lumofw_reader_set_passing(&m_reader, false);
    if (wasPassing && endsUtterance)
        emitBoundary("eos");
    lumofw_audio_module_stop_output(this, flags);
    closeDebugFiles(flags);
    m_runs = {};
    return true;
}

int VoiceDetector::command(std::string_view name, const LumofwJsonValue *data, JsonPtr &)
{
    // Feedback comes in the middle of a batch of frames, and has to wait for its end.
    if (name == "result_feedback")
        return lumofw_audio_module_post(this, "result_fb_exec", data);

    if (name == "result_fb_exec") {
        if (m_inSpeech)
            return LUMOFW_ERROR_BUSY;
        if (lumofw_json_object_get_bool(data, "resultAvailable", false))
            m_levels.acceptUtterance();
        return LUMOFW_OK;
    }
    if (name != "reset_attribute")
        return LUMOFW_ERROR_UNSUPPORTED;

    const std::string_view attribute = lumofw_json_get_string(data, "");
    if (attribute == "vadSilenceLevel")
        m_forgetNoiseLevel = true;
    else if (attribute == "vadSpeechLevel")
        m_forgetSpeechLevel = true;
    else
        return LUMOFW_ERROR_INVALID;
    return LUMOFW_OK;
}

void VoiceDetector::dataAvailable(LumofwRingBuffer *ring)
{
    lumofw_reader_set_ring(&m_reader, ring);
    const std::int16_t *frame = nullptr;
    m_batchPaused = false;
    while (isRunning() && !m_batchPaused && lumofw_reader_read(&m_reader, &frame))
        processFrame(frame);

    if (frame && isRunning() && !m_batchPaused && isPassing())
        emitLevel(frame);
    lumofw_reader_release(&m_reader);
}

void VoiceDetector::streamReset(LumofwRingBuffer *ring)
{
    lumofw_reader_attach(&m_reader, ring);
}

int VoiceDetector::mute(bool muted)
{
    if (std::exchange(m_muted, muted) == muted)
        return LUMOFW_OK;
    m_runs.withoutSpeech = 0;
    if (!muted || !isRunning() || stopping || !isPassing())
        return LUMOFW_OK;

    emitLevel(nullptr);
    if (m_settings.detects()) {
        lumofw_reader_set_passing(&m_reader, false);
        emitBoundary("eos");
        lumofw_reader_set_keep(&m_reader, lookBack);
        lumofw_audio_module_stop_output(this, LUMOFW_STOP_ABORT);
        emitAbort("mute");
    }
    return LUMOFW_OK;
}

bool VoiceDetector::usesPreFilter() const
{
    return m_settings.preFilterEnabled && m_format.rate == PreFilter::rate;
}

void VoiceDetector::emitBoundary(const char *event)
{
    m_onEvent(jsonObject({{"event", event}, {"audioStreamOffset", streamOffset}}));
}

void VoiceDetector::emitAbort(const char *reason)
{
    m_onEvent(jsonObject({{"event", "abort"}, {"reason", reason}}));
}

void VoiceDetector::emitLevel(const std::int16_t *frame)
{
    if (!m_onLevel)
        return;
    const auto levels = channelLevels(frame, m_filteredFrame.size(), m_format.channels);
    m_onLevel(jsonObject({{"audioStreamOffset", streamOffset},
                          {"rms", jsonArray(levels, [](double level) { return level; })},
                          {"speech", m_inSpeech}}));
}

void VoiceDetector::openDebugFiles()
{
    std::string fileName = m_settings.debugAudio.fileNameFor(name);
    m_debugInput = DebugRecording::open(fileName, m_format, tag);
    if (!m_debugInput)
        return;
    lumofw_audio_module_set_debug_file(this, m_debugInput->file());
    m_debugStartTime = localTimeText(timeFormat);
    if (usesPreFilter()) {
        const std::size_t suffixLength = std::min(fileName.size(), sizeof ".wav" - 1);
        fileName.insert(fileName.size() - suffixLength, "-PreFilter");
        m_debugFiltered = DebugRecording::open(fileName, m_format, tag);
    }
}

void VoiceDetector::closeDebugFiles(unsigned flags)
{
    if (!m_debugInput)
        return;
    const std::string fileName = m_debugInput->name();
    lumofw_audio_module_set_debug_file(this, nullptr);
    m_debugInput.reset();
    m_debugFiltered.reset();
    LUMOFW_LOG_VERBOSE(tag, "Saved VAD input as '%s'", fileName.c_str());

    DebugAudioSettings &settings = m_settings.debugAudio;
    if (settings.oneShot || settings.folder)
        settings.file.clear();
    if ((flags & LUMOFW_STOP_ABORT) && !settings.folder)
        return;
    JsonPtr context = jsonObject({{"startTime", m_debugStartTime},
                                  {"endTime", localTimeText(timeFormat)},
                                  {"framesActive", m_runs.speech},
                                  {"framesSilent", m_runs.silence},
                                  {"framesNoSpeech", m_runs.withoutSpeech},
                                  {"vadSilenceDataCollected", m_levels.noiseLevelsCollected()},
                                  {"vadSpeechDataCollected", m_levels.speechLevelsCollected()},
                                  {"vadDistanceThreshold", m_levels.distanceRatio()}});
    m_onDebug(jsonObject({{"debug", "audioDebug"},
                          {"instanceName", name},
                          {"className", className},
                          {"fileName", fileName},
                          {"context", std::move(context)}}));
}

} // namespace lumofw
