#include "lumofw/audio/speech_manager.h"

#include "lumofw/audio/speech/manager.h"

using lumofw::callManager;

LumofwSpeechMgr *lumofw_audio_speechmgr_create(const LumofwJsonValue *configuration)
{
    auto manager = std::make_unique<LumofwSpeechMgr>();
    return manager->create(configuration) == LUMOFW_OK ? manager.release() : nullptr;
}

void lumofw_audio_speechmgr_destroy(LumofwSpeechMgr *manager)
{
    delete manager;
}

int lumofw_audio_speechmgr_set_thread_hook(LumofwSpeechMgr *manager, LumofwThreadHook hook,
                                           void *userData)
{
    return callManager(manager, [=] { return manager->setThreadHook(hook, userData); });
}

int lumofw_audio_speechmgr_set_cue_file(LumofwSpeechMgr *manager, LumofwCue cue, const char *path)
{
    return path ? callManager(manager, [=] { return manager->setCue(cue, path); })
                : LUMOFW_ERROR_INVALID;
}

int lumofw_audio_speechmgr_set_cue_samples(LumofwSpeechMgr *manager, LumofwCue cue,
                                           const std::int16_t *samples, std::size_t count)
{
    const lumofw::AudioPlayer::Samples sound{reinterpret_cast<const std::uint8_t *>(samples),
                                             count * sizeof *samples};
    return samples ? callManager(manager, [=] { return manager->setCue(cue, sound); })
                   : LUMOFW_ERROR_INVALID;
}

int lumofw_audio_speechmgr_init(LumofwSpeechMgr *manager)
{
    return manager ? manager->init() : LUMOFW_ERROR_INVALID;
}

void lumofw_audio_speechmgr_set_callback(LumofwSpeechMgr *manager, LumofwSpeechCallback callback,
                                         void *userData)
{
    callManager(manager, [=] { manager->setCallback(callback, userData); });
}

int lumofw_audio_speechmgr_set_asr_param(LumofwSpeechMgr *manager, const char *name,
                                         const LumofwJsonValue *value)
{
    return callManager(manager, [=] { return manager->setAsrParameter(name, value); });
}

int lumofw_audio_speechmgr_set_vad_param(LumofwSpeechMgr *manager, const char *name,
                                         const LumofwJsonValue *value)
{
    return callManager(manager, [=] { return manager->setVadParameter(name, value); });
}

void lumofw_audio_speechmgr_set_endpointing(LumofwSpeechMgr *manager, LumofwEndpointing mode)
{
    callManager(manager, [=] { manager->setEndpointing(mode); });
}

int lumofw_audio_speechmgr_start_recording(LumofwSpeechMgr *manager)
{
    return callManager(manager, [=] { return manager->startRecording(); });
}

void lumofw_audio_speechmgr_stop_recording(LumofwSpeechMgr *manager)
{
    callManager(manager, [=] { manager->stopRecording(); });
}

void lumofw_audio_speechmgr_abort(LumofwSpeechMgr *manager)
{
    callManager(manager, [=] { manager->abort(); });
}

bool lumofw_audio_speechmgr_is_muted_external(LumofwSpeechMgr *manager)
{
    bool muted = false;
    callManager(manager, [&] { muted = manager->isMuted(LumofwSpeechMgr::MutedExternally); });
    return muted;
}

void lumofw_audio_speechmgr_mute_external(LumofwSpeechMgr *manager)
{
    callManager(manager, [=] { manager->setMute(LumofwSpeechMgr::MutedExternally, true); });
}

void lumofw_audio_speechmgr_unmute_external(LumofwSpeechMgr *manager)
{
    callManager(manager, [=] { manager->setMute(LumofwSpeechMgr::MutedExternally, false); });
}
