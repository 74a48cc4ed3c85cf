#include "lumofw/audio/json_literal.h"
#include "lumofw/audio/vad/voice_detector.h"

namespace lumofw {
namespace {

// Runs of frames.
constexpr int speechOnset = 5;
constexpr int tokenPause = 10;
constexpr int wordPause = 50;
constexpr int unheardSpeechPause = 5; ///< ends a sound that is not being handed on

} // namespace

void VoiceDetector::processFrame(const std::int16_t *frame)
{
    const LevelTracker::Verdict verdict =
        m_levels.classify(filtered(frame), m_filteredFrame.size());
    if (verdict.speech) {
        m_runs.silence = 0;
        if (++m_runs.speech == speechOnset && !m_inSpeech)
            beginSpeech();
    } else {
        m_runs.speech = 0;
        ++m_runs.silence;
        if (m_inSpeech && (markPause() || silenceEndsSpeech()))
            endSpeech();
    }
    if (!isRunning())
        return;
    learn(verdict);
    watchLeadingSilence();
}

/// The frame as the analysis sees it. The ring keeps the original for the output module.
const std::int16_t *VoiceDetector::filtered(const std::int16_t *frame)
{
    if (!usesPreFilter())
        return frame;
    std::copy_n(frame, m_filteredFrame.size(), m_filteredFrame.begin());
    for (std::size_t i = 0; i < m_filteredFrame.size(); i += m_format.channels)
        m_filteredFrame[i] = m_preFilter(frame[i]);
    if (m_debugFiltered)
        std::fwrite(m_filteredFrame.data(), 1, m_reader.frameSize, m_debugFiltered->file());
    return m_filteredFrame.data();
}

void VoiceDetector::beginSpeech()
{
    m_inSpeech = true;
    m_levels.beginSpeech();
    if (m_muted)
        return;

    if (isPassing()) {
        // The mark precedes the sound by the look-back, however long this batch has been.
        lumofw_reader_keep_only(&m_reader, lookBack);
        tellOutput("vadMark", jsonObject({{"voiced", "bos"}}));
        m_batchPaused = true;
        return;
    }
    lumofw_reader_set_passing(&m_reader, true);
    emitBoundary("bos");
    if (!isPassing()) // stopped or muted in answer
        return;

    const int heldBack = m_settings.trailingSilence - VadSettings::handedOnSilence;
    lumofw_reader_set_keep(&m_reader, std::size_t(std::max(heldBack, 0)));
    if (lumofw_audio_module_start_output(this) != LUMOFW_OK) {
        lumofw_reader_set_passing(&m_reader, false);
        lumofw_reader_set_keep(&m_reader, lookBack);
        emitAbort("error");
    }
}

/// Tells the output module how long the pause has become; true when it says that speech is over.
bool VoiceDetector::markPause()
{
    if (m_muted || !isPassing())
        return false;
    const bool isToken = m_runs.silence == tokenPause;
    const bool isWord = m_runs.silence == wordPause && m_settings.trailingSilence > wordPause;
    if (!isToken && !isWord)
        return false;

    m_batchPaused = true;
    lumofw_reader_keep_only(&m_reader, isToken ? 0 : lookBack);
    return tellOutput("vadMark", jsonObject({{"silence", isToken ? "token" : "word"}})) && isWord;
}

bool VoiceDetector::silenceEndsSpeech()
{
    // Not "exactly": muting late in a pause would leave the speech on, and cost the next sound.
    if (!isPassing())
        return m_runs.silence >= unheardSpeechPause;
    if (m_runs.silence == m_settings.trailingSilence)
        return !tellOutput("extendSpeech", nullptr);
    return m_runs.silence >= m_settings.extendedTrailingSilence;
}

void VoiceDetector::endSpeech()
{
    const bool wasPassing = isPassing();
    m_inSpeech = false;
    m_levels.endSpeech();
    if (!m_muted) {
        if (!wasPassing)
            lumofw_reader_keep_only(&m_reader, 0);
        else if (m_settings.detects())
            finishUtterance();
    }
    if (wasPassing)
        m_levels.updateNoiseLevel();
}

void VoiceDetector::finishUtterance()
{
    if (m_runs.silence >= VadSettings::handedOnSilence)
        lumofw_reader_set_keep(&m_reader,
                               std::size_t(m_runs.silence) - VadSettings::handedOnSilence);
    lumofw_reader_set_passing(&m_reader, false);
    emitBoundary("eos");
    lumofw_reader_set_keep(&m_reader, lookBack);
    lumofw_audio_module_stop_output(this, LUMOFW_STOP_NORMAL);
    if (!isRunning())
        return;

    if (m_settings.mode == VadSettings::Mode::Auto) {
        m_onEvent(jsonObject({{"event", "pause"}}));
        return;
    }
    m_batchPaused = true;
    if (output)
        m_onEvent(jsonObject({{"event", output->isIdle() ? "stop" : "pause"}}));
    else
        emitAbort("error");
}

void VoiceDetector::watchLeadingSilence()
{
    if (m_inSpeech || m_muted)
        m_runs.withoutSpeech = 0;
    else if (++m_runs.withoutSpeech == m_settings.leadingSilence
             && m_settings.mode == VadSettings::Mode::AutoStop)
        emitAbort("timeout");
}

void VoiceDetector::learn(LevelTracker::Verdict verdict)
{
    if (!verdict.valid || m_muted)
        return;
    if (verdict.speech) {
        if (m_inSpeech && isPassing())
            m_levels.learnSpeech(verdict.level);
    } else if (m_inSpeech) {
        m_levels.learnPause(verdict.level);
    } else {
        m_levels.learnBackground(verdict.level);
    }
}

/// True when the output module runs and answers the command with true.
bool VoiceDetector::tellOutput(const char *command, JsonPtr data)
{
    JsonPtr answer;
    if (output && output->isRunning())
        lumofw_audio_module_send(output, command, data.get(), &answer);
    return lumofw_json_get_bool(answer.get(), false);
}

} // namespace lumofw
