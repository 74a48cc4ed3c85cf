#pragma once

#include "lumofw/audio/path/frame_reader.h"
#include "lumofw/audio/vad/pre_filter.h"
#include "lumofw/audio/vad/vad_settings.h"

namespace lumofw {

/// Voice-activity detection: finds the sounds in a stream and, in its detection modes, runs its
/// output module once for each of them.
///
/// Whoever listens to its events may stop or mute the path from inside them.
class VoiceDetector : public LumofwAudioModule
{
public:
    static constexpr char className[] = "VAD";

    int create(const LumofwJsonValue *argument) override;
    JsonPtr parameter(std::string_view name) const override;
    int setParameter(std::string_view name, const LumofwJsonValue *value) override;
    int registerCallback(std::string_view event, LumofwAudioEventFunction function,
                         void *userData) override;
    int setFormat(PcmFormat format) override;
    int start() override;
    bool stop(unsigned flags) override;
    int command(std::string_view name, const LumofwJsonValue *data, JsonPtr &returnValue) override;
    void dataAvailable(LumofwRingBuffer *ring) override;
    void streamReset(LumofwRingBuffer *ring) override;
    int mute(bool muted) override;

private:
    /// Frames before the beginning of a sound that are handed on with it.
    static constexpr std::size_t lookBack = 30;

    // From frames to sounds (voice_detector_frames.cpp).
    void processFrame(const std::int16_t *frame);
    const std::int16_t *filtered(const std::int16_t *frame);
    void beginSpeech();
    bool markPause();
    bool silenceEndsSpeech();
    void endSpeech();
    void finishUtterance();
    void watchLeadingSilence();
    void learn(LevelTracker::Verdict verdict);
    bool tellOutput(const char *command, JsonPtr data);

    // What the listeners hear.
    void emitBoundary(const char *event);
    void emitAbort(const char *reason);
    void emitLevel(const std::int16_t *frame);
    void openDebugFiles();
    void closeDebugFiles(unsigned flags);

    bool isPassing() const { return lumofw_reader_is_passing(&m_reader); }
    bool usesPreFilter() const;

    VadSettings m_settings;
    PcmFormat m_format;
    LumofwFrameReader m_reader;
    PreFilter m_preFilter;
    std::vector<std::int16_t> m_filteredFrame;
    LevelTracker m_levels;

    struct Runs
    {
        std::int64_t speech = 0;
        std::int64_t silence = 0;
        std::int64_t withoutSpeech = 0;
    } m_runs;
    bool m_inSpeech = false;
    bool m_muted = false;
    bool m_batchPaused = false;
    bool m_forgetNoiseLevel = false; ///< at the next start
    bool m_forgetSpeechLevel = false;

    EventSink m_onLevel;
    EventSink m_onEvent;
    EventSink m_onDebug;
    std::unique_ptr<DebugRecording> m_debugInput;
    std::unique_ptr<DebugRecording> m_debugFiltered;
    std::string m_debugStartTime;
};

} // namespace lumofw
