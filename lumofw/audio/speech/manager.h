#pragma once

#include "lumofw/audio/noise/noise_model.h"
#include "lumofw/audio/speech/cue_output.h"
#include "lumofw/audio/speech/notifier.h"
#include "lumofw/audio/speech/pronunciation.h"
#include "lumofw/audio/speech/result_arbiter.h"

/// The inside of the speech manager. Once it has a path, all of it belongs to that path's thread,
/// and call() is the way in.
struct LumofwSpeechMgr
{
public:
    enum MuteFlag : unsigned {
        MutedForConfig = 1,
        MutedForPostProcessing = 2,
        MutedForCue = 4,
        MutedExternally = 8,
    };

    LumofwSpeechMgr();
    ~LumofwSpeechMgr();

    int create(const LumofwJsonValue *configuration);
    int init();
    /// Runs `work` where the manager lives, and then delivers the notifications that it caused.
    int call(const std::function<int()> &work);

    // From inside call() only.
    int setThreadHook(LumofwThreadHook hook, void *userData);
    int setCue(LumofwCue cue, lumofw::AudioPlayer::Sound sound);
    void setCallback(LumofwSpeechCallback callback, void *userData);
    int setAsrParameter(const char *name, const LumofwJsonValue *value);
    int setVadParameter(const char *name, const LumofwJsonValue *value);
    void setEndpointing(LumofwEndpointing mode);
    int startRecording();
    void stopRecording();
    void abort();
    void setMute(MuteFlag flag, bool set);
    bool isMuted(MuteFlag flag) const { return m_muteFlags & flag; }

    lumofw::ModelOperations &models() const { return *m_recogniser->modelOperations(); }

private:
    enum class State { Stopped, Starting, Started, PostProcessing };

    int buildPath();
    void rewire();
    bool isContinuous() const { return m_endpointing == LUMOFW_ENDPOINTING_AUTO_CONTINUOUS; }
    const char *stateName() const;

    // What the path and the modules report (manager_events.cpp).
    void listenToModules();
    void onPathEvent(LumofwPathEvent event, const LumofwJsonValue *payload);
    void onThreadEvent(LumofwPathEvent event) const;
    void onPathStopped(bool failed);
    void onDetectorEvent(const LumofwJsonValue *event, LumofwJsonValue **reply);
    void onDetectorAbort(bool timedOut);
    void onRecogniserEvent(const LumofwJsonValue *event, LumofwJsonValue **reply);
    void onResults(const LumofwJsonValue *result, LumofwJsonValue **reply);
    void onLevel(const LumofwJsonValue *event, LumofwJsonValue **reply);
    void onDebug(const LumofwJsonValue *event, LumofwJsonValue **reply);
    void triggerStopCue();

    State m_state = State::Stopped;
    LumofwEndpointing m_endpointing = LUMOFW_ENDPOINTING_MANUAL;
    unsigned m_muteFlags = 0;
    bool m_recogniserEnabled = true;
    bool m_stopCueDone = false;
    bool m_resultDebug = false;
    bool m_readsFile = false;
    LumofwThreadHook m_threadHook = nullptr;
    void *m_threadHookData = nullptr;

    lumofw::Notifier m_notifier;
    lumofw::ResultArbiter m_arbiter;
    lumofw::PronunciationProvider m_pronunciation;
    lumofw::CueOutput m_cues;
    lumofw::AudioModulePtr m_input;
    lumofw::AudioModulePtr m_detector;
    lumofw::AudioModulePtr m_recogniser;
    lumofw::AudioPathPtr m_path; ///< null until init; last, so that it goes before the rest
};

namespace lumofw {

/// LumofwSpeechMgr::call() for a manager that may be null, and for work that may return nothing.
template <typename Work>
int callManager(LumofwSpeechMgr *manager, Work work)
{
    if (!manager)
        return LUMOFW_ERROR_INVALID;
    return manager->call([&work]() -> int {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            return LUMOFW_OK;
        } else {
            return work();
        }
    });
}

} // namespace lumofw
