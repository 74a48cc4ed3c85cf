#pragma once

// The speech manager is all that a program needs of the audio layer. It runs the chain
// microphone -> voice-activity detector -> recogniser, and reports to one callback.
//
// Threads. Until lumofw_audio_speechmgr_init() a manager belongs to one thread. After that it may
// be called from any: each call is carried out on the manager's audio thread while the caller
// waits, and returns only when the notifications that it caused have been delivered. The callback
// runs on that audio thread, and may call everything here but destroy. So a caller must never hold
// a lock that the callback takes, and the callback must never wait for a caller's thread.
//
// Functions that return an int return a status code. A null manager or model is refused or ignored.

#include "lumofw/base/json.h"

struct LumofwSpeechMgr;
struct LumofwAcmodel;

enum LumofwEndpointing : int {
    LUMOFW_ENDPOINTING_MANUAL = 0,          ///< one result, when the program stops the recording
    LUMOFW_ENDPOINTING_AUTO_END = 1,        ///< stops after one sound, or when none comes in time
    LUMOFW_ENDPOINTING_AUTO_CONTINUOUS = 2, ///< one result for each sound, until it is stopped
    LUMOFW_ENDPOINTING_WAKEUP_WORD = 3,
};

/// The notifications, each with the type of its payload.
enum LumofwSpeechEvent : int {
    LUMOFW_SPEECH_START_RECORDING = 0, ///< LumofwSpeechEdge
    LUMOFW_SPEECH_STOP_RECORDING = 1,  ///< LumofwSpeechEdge
    LUMOFW_SPEECH_RESULT = 2,          ///< LumofwSpeechResult
    LUMOFW_SPEECH_AUDIO_LEVEL = 3,     ///< LumofwSpeechLevel
    LUMOFW_SPEECH_BOS = 4,             ///< LumofwSpeechEdge: a sound begins
    LUMOFW_SPEECH_EOS = 5,             ///< LumofwSpeechEdge: it has ended
    LUMOFW_SPEECH_WAKEUP_WORD = 6,     ///< never sent
    LUMOFW_SPEECH_AUDIO_DEBUG = 7,     ///< LumofwSpeechAudioDebug
    LUMOFW_SPEECH_RESULT_DEBUG = 8,    ///< LumofwJsonValue
};

struct LumofwSpeechEdge
{
    std::uint64_t audioStreamOffset;
    std::uint32_t begins; ///< 1 or 0
};

enum LumofwResultSource : std::uint32_t {
    LUMOFW_SOURCE_LOCAL = 1,
    LUMOFW_SOURCE_SERVER = 2,
};

enum LumofwResultStatus : std::uint32_t {
    LUMOFW_RESULT_OK = 0,
    LUMOFW_RESULT_NONE = 1,
    LUMOFW_RESULT_TIMEOUT = 2,
    LUMOFW_RESULT_ERROR = 3,
    LUMOFW_RESULT_HYPOTHESIS = 4,
};

struct LumofwSpeechResult
{
    std::uint32_t sources; ///< LumofwResultSource bits
    LumofwResultStatus status;
    /// {"results": [...]} or {"error": [...]}, both arrays of objects; or null.
    const LumofwJsonValue *json;
};

struct LumofwSpeechLevel
{
    std::uint64_t audioStreamOffset;
    std::uint32_t channels;
    double level; ///< of the first channel, from 0 to 1
    std::uint32_t inSpeech;
};

struct LumofwSpeechAudioDebug
{
    const char *instanceName;
    const char *className;
    const char *fileName;
    const LumofwJsonValue *context;
};

/// `argument` is always 0. The payload is valid only during the call.
using LumofwSpeechCallback = void (*)(void *userData, LumofwSpeechEvent type, int argument,
                                      const void *payload);
/// Told on each of the manager's threads that it has started (0) or is ending (1).
using LumofwThreadHook = void (*)(void *userData, int ending, int argument);

enum LumofwCue : int {
    LUMOFW_CUE_START_REC = 1,
    LUMOFW_CUE_STOP_REC = 2,
    LUMOFW_CUE_RECOG_OK = 3,
    LUMOFW_CUE_RECOG_FAIL = 4,
    LUMOFW_CUE_TIMEOUT = 5,
};

/// Null when a module cannot be made, for instance without a microphone. The configuration names
/// the recogniser in "localAsrClass" ("NRLocal"). With "audioInputClass": "FileInput" each
/// recording reads the file "audioFile" instead; "resultDebug": true reports the arbitration.
LumofwSpeechMgr *lumofw_audio_speechmgr_create(const LumofwJsonValue *configuration);
/// Aborts a recording, without a notification.
void lumofw_audio_speechmgr_destroy(LumofwSpeechMgr *manager);

// Only before init. Cues are 16000 Hz mono; samples must outlive the manager.
int lumofw_audio_speechmgr_set_thread_hook(LumofwSpeechMgr *manager, LumofwThreadHook hook,
                                           void *userData);
int lumofw_audio_speechmgr_set_cue_file(LumofwSpeechMgr *manager, LumofwCue cue, const char *path);
int lumofw_audio_speechmgr_set_cue_samples(LumofwSpeechMgr *manager, LumofwCue cue,
                                           const std::int16_t *samples, std::size_t count);

/// Builds the audio path. The detector's "trailingSilence" sizes its buffer, so set that first.
int lumofw_audio_speechmgr_init(LumofwSpeechMgr *manager);

void lumofw_audio_speechmgr_set_callback(LumofwSpeechMgr *manager, LumofwSpeechCallback callback,
                                         void *userData);
/// The value is not taken over. The recogniser's refusal is returned.
int lumofw_audio_speechmgr_set_asr_param(LumofwSpeechMgr *manager, const char *name,
                                         const LumofwJsonValue *value);
int lumofw_audio_speechmgr_set_vad_param(LumofwSpeechMgr *manager, const char *name,
                                         const LumofwJsonValue *value);
/// A change of mode aborts a recording.
void lumofw_audio_speechmgr_set_endpointing(LumofwSpeechMgr *manager, LumofwEndpointing mode);

int lumofw_audio_speechmgr_start_recording(LumofwSpeechMgr *manager);
/// The recogniser delivers its result; that of a training follows after the call has returned.
void lumofw_audio_speechmgr_stop_recording(LumofwSpeechMgr *manager);
/// Stops without a result.
void lumofw_audio_speechmgr_abort(LumofwSpeechMgr *manager);

bool lumofw_audio_speechmgr_is_muted_external(LumofwSpeechMgr *manager);
void lumofw_audio_speechmgr_mute_external(LumofwSpeechMgr *manager);
void lumofw_audio_speechmgr_unmute_external(LumofwSpeechMgr *manager);

/// Reads a model file (UTF-8 path) and names the model after a JSON string; null on failure.
LumofwAcmodel *lumofw_audio_speechmgr_load_acmodel(LumofwSpeechMgr *manager, const char *path,
                                                   const LumofwJsonValue *name);
/// Takes the model that the last training produced; null when there is none.
LumofwAcmodel *lumofw_audio_speechmgr_new_acmodel(LumofwSpeechMgr *manager);
/// Replaces the file atomically: after a failure it is as it was. No flag is defined.
int lumofw_audio_speechmgr_save_acmodel(LumofwSpeechMgr *manager, const LumofwAcmodel *model,
                                        const char *path, unsigned flags = 0);
/// Listens for the model, in place of one of the same name, whose limits it takes over.
int lumofw_audio_speechmgr_use_acmodel(LumofwSpeechMgr *manager, const LumofwAcmodel *model);
/// Safe at any time: a model that is in use stays in use.
void lumofw_audio_speechmgr_free_acmodel(LumofwAcmodel *model);

namespace lumofw {

using SpeechManagerPtr = Handle<LumofwSpeechMgr, lumofw_audio_speechmgr_destroy>;
using AcmodelPtr = Handle<LumofwAcmodel, lumofw_audio_speechmgr_free_acmodel>;

} // namespace lumofw
