#pragma once

// An audio module is one stage of an audio path. Once it is in a path, all of its code runs on that
// path's thread, so modules need no locks.

#include "lumofw/base/json.h"
#include "lumofw/base/status.h"
#include "lumofw/base/timer.h"
#include "platform/sound.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace lumofw {
class ModelOperations;
class PronunciationProvider;
using platform::PcmFormat;

inline constexpr char audioManagerTag[] = "LumofwAudio/Manager";
} // namespace lumofw

struct LumofwAudioModuleClass;
struct LumofwAudioPath;
struct LumofwRingBuffer;

/// The only sample format.
inline constexpr int LUMOFW_FORMAT_PCM16 = 0;

enum LumofwStopFlag : unsigned {
    LUMOFW_STOP_NORMAL = 0,
    LUMOFW_STOP_ABORT = 1,   ///< discard the work and deliver no result
    LUMOFW_STOP_RESTART = 2, ///< with abort: a new start found the path still active
    LUMOFW_STOP_ERROR = 4,   ///< the path enters its errored state; implies abort
    LUMOFW_STOP_TIMEOUT = 8, ///< with abort: post-processing took too long
};

enum class LumofwModuleState { Idle, StartPending, Running, PostProcessing };

/// Receives a module's event. The module frees the payload, and whatever is left in `reply`.
using LumofwAudioEventFunction = void (*)(void *userData, const LumofwJsonValue *payload,
                                          LumofwJsonValue **reply);

/// Marks a module as a recogniser. None has a capability to declare.
struct LumofwRecogniserCapabilities
{
};

/// What a module class can do. Each default is the behaviour of a class that lacks the operation.
struct LumofwAudioModuleOps
{
    virtual ~LumofwAudioModuleOps() = default;

    virtual int create(const LumofwJsonValue * /*argument*/) { return LUMOFW_OK; }
    virtual lumofw::JsonPtr parameter(std::string_view /*name*/) const { return nullptr; }
    virtual int setParameter(std::string_view /*name*/, const LumofwJsonValue * /*value*/)
    {
        return LUMOFW_ERROR_INVALID;
    }
    virtual int registerCallback(std::string_view /*event*/, LumofwAudioEventFunction, void *)
    {
        return LUMOFW_ERROR_INVALID;
    }
    virtual int setFormat(lumofw::PcmFormat) { return LUMOFW_OK; }
    virtual int init() { return LUMOFW_OK; }
    virtual int start() { return LUMOFW_OK; }
    /// False when the module goes on, to call lumofw_audio_module_finished() later.
    virtual bool stop(unsigned /*flags*/) { return true; }
    virtual void timerTick() {}
    virtual int command(std::string_view /*name*/, const LumofwJsonValue * /*data*/,
                        lumofw::JsonPtr & /*returnValue*/)
    {
        return LUMOFW_ERROR_UNSUPPORTED;
    }
    /// The input module has handed bytes on.
    virtual void dataAvailable(LumofwRingBuffer *) {}
    /// Deferred work; see lumofw_audio_module_request_process().
    virtual void process() {}
    /// A recording begins: the ring and the module's region are empty.
    virtual void streamReset(LumofwRingBuffer *) {}
    virtual const LumofwRecogniserCapabilities *recogniserQuery() const { return nullptr; }
    virtual lumofw::ModelOperations *modelOperations() { return nullptr; }
    virtual int setPronunciationProvider(const lumofw::PronunciationProvider *, void *)
    {
        return LUMOFW_ERROR_INVALID;
    }
    virtual int mute(bool) { return LUMOFW_OK; }
};

struct LumofwAudioModule : LumofwAudioModuleOps
{
    LumofwAudioModule();

    bool isRunning() const { return state == LumofwModuleState::Running; }
    bool isIdle() const { return state == LumofwModuleState::Idle; }
    /// The first module of the chain.
    LumofwAudioModule *source();

    const LumofwAudioModuleClass *moduleClass = nullptr;
    std::string name;
    LumofwAudioModule *input = nullptr;
    LumofwAudioModule *output = nullptr;
    LumofwAudioPath *path = nullptr;

    // The bytes of the ring that were handed to this module and have not left it.
    std::size_t regionEnd = 0;
    std::size_t regionLength = 0;
    std::uint64_t streamOffset = 0; ///< bytes that have left the region in this recording
    std::FILE *debugFile = nullptr; ///< gets a copy of them; not owned

    LumofwTimer timer;
    unsigned timerPeriodMs = 0;
    LumofwTimer watchdog;
    unsigned watchdogTimeoutMs = 20000;

    LumofwModuleState state = LumofwModuleState::Idle;
    bool stopping = false; ///< inside stop(), whose events may well ask for another stop
    bool processRequested = false;
};

// The module's operations, called directly. A null module gives LUMOFW_ERROR_INVALID, or nothing.

const char *lumofw_audio_module_class_name(const LumofwAudioModule *module);
std::uint64_t lumofw_audio_module_stream_offset(const LumofwAudioModule *module);
int lumofw_audio_module_set_param(LumofwAudioModule *module, const char *name,
                                  const LumofwJsonValue *value);
int lumofw_audio_module_register_callback(LumofwAudioModule *module, const char *event,
                                          LumofwAudioEventFunction function, void *userData);
int lumofw_audio_module_command(LumofwAudioModule *module, const char *name,
                                const LumofwJsonValue *data, lumofw::JsonPtr *returnValue);
int lumofw_audio_module_mute(LumofwAudioModule *module, bool muted);
const LumofwRecogniserCapabilities *
lumofw_audio_module_recogniser_query(const LumofwAudioModule *module);
lumofw::ModelOperations *lumofw_audio_module_model_ops(LumofwAudioModule *module);
int lumofw_audio_module_set_pronunciation_provider(LumofwAudioModule *module,
                                                   const lumofw::PronunciationProvider *provider,
                                                   void *userData);

// Services for module code, on the path's thread.

int lumofw_audio_module_init(LumofwAudioModule *module);
int lumofw_audio_module_start(LumofwAudioModule *module);
/// Starts the output module; succeeds when there is none.
int lumofw_audio_module_start_output(LumofwAudioModule *module);
void lumofw_audio_module_stop(LumofwAudioModule *module, unsigned flags);
void lumofw_audio_module_stop_output(LumofwAudioModule *module, unsigned flags);
/// The module's input has ended but its work has not. A watchdog aborts it if that takes too long.
void lumofw_audio_module_begin_post_processing(LumofwAudioModule *module);
void lumofw_audio_module_finished(LumofwAudioModule *module, unsigned flags);

/// Ticks the module periodically; 0 stops that.
void lumofw_audio_module_set_timer(LumofwAudioModule *module, unsigned periodMs);
/// Makes the periodic timer, if it runs, fire at once.
void lumofw_audio_module_trigger_timer(LumofwAudioModule *module);
/// Asks the first module of the chain for more data, once the current work is done.
void lumofw_audio_module_request_process(LumofwAudioModule *module);

void lumofw_audio_module_path_busy(LumofwAudioModule *module);
void lumofw_audio_module_path_idle(LumofwAudioModule *module);
void lumofw_audio_module_set_debug_file(LumofwAudioModule *module, std::FILE *file);

// Commands through the module's path, from any thread. The data is copied.

int lumofw_audio_module_post(LumofwAudioModule *module, const char *command,
                             const LumofwJsonValue *data);
/// Waits for the command's result; `returnValue` may be null.
int lumofw_audio_module_send(LumofwAudioModule *module, const char *command,
                             const LumofwJsonValue *data, lumofw::JsonPtr *returnValue);

namespace lumofw {

/// A callback that was registered with a module.
struct EventSink
{
    explicit operator bool() const { return function != nullptr; }
    void operator()(JsonPtr payload) const;

    LumofwAudioEventFunction function = nullptr;
    void *userData = nullptr;
};

} // namespace lumofw
