#pragma once

// An audio path is a chain of modules with a thread of its own, on which all their code runs. Every
// function here may be called from any thread and, unless it says otherwise, waits for the path's
// thread to do the work. So never call one while holding a lock that the owner's function takes.

#include "lumofw/audio/path/module.h"
#include "lumofw/base/memory.h"

#include <functional>

enum class LumofwPathState { Stopped, Starting, Running, PostProcessing, Errored };

enum class LumofwPathEvent {
    ThreadStarted,
    ThreadEnded,
    Started,
    PostProcessingBegan,
    PostProcessingEnded, ///< while modules still run
    Stopped,             ///< with {"reason": "error"}, {"reason": "abort"} or {}
};

/// Tells the owner of a path, on the path's thread, what has happened.
using LumofwPathNotify = void (*)(LumofwAudioPath *path, void *userData, LumofwPathEvent event,
                                  const LumofwJsonValue *payload);

/// An empty path for 16000 Hz mono, or null.
LumofwAudioPath *lumofw_audio_path_create(const char *name, LumofwPathNotify notify,
                                          void *userData);
/// Aborts the path and lets go of its modules without destroying them. Not for its own thread.
void lumofw_audio_path_destroy(LumofwAudioPath *path);

int lumofw_audio_path_add_module(LumofwAudioPath *path, LumofwAudioModule *module);
/// Refuses a module that is linked; aborts one that is at work.
int lumofw_audio_path_remove_module(LumofwAudioPath *path, LumofwAudioModule *module);
int lumofw_audio_path_link(LumofwAudioModule *from, LumofwAudioModule *to);
void lumofw_audio_path_unlink(LumofwAudioPath *path, LumofwAudioModule *module);

/// Gives every module the format and initialises it.
int lumofw_audio_path_init(LumofwAudioPath *path);
/// Changes the format of all modules, or of none. A path that is at work refuses.
int lumofw_audio_path_set_format(LumofwAudioPath *path, int format, unsigned rate,
                                 unsigned channels);
int lumofw_audio_path_start(LumofwAudioPath *path);
/// Without the abort flag only the sources stop, and the other modules finish what they hold.
void lumofw_audio_path_stop(LumofwAudioPath *path, unsigned flags);
void lumofw_audio_path_mute(LumofwAudioPath *path, bool muted);
/// Stops the periodic timer of every module.
void lumofw_audio_path_shutdown(LumofwAudioPath *path);

// A path is busy from a start to its stop, and while a module says so. None of these waits.
void lumofw_audio_path_busy_enter(LumofwAudioPath *path);
void lumofw_audio_path_busy_leave(LumofwAudioPath *path);
bool lumofw_audio_path_is_busy(const LumofwAudioPath *path);
LumofwPathState lumofw_audio_path_state(const LumofwAudioPath *path);

/// Queues a command of at most 15 characters for a module, or for the path when `target` is null,
/// and does not wait. The data is copied. An empty command ticks the module's timer.
int lumofw_audio_path_post(LumofwAudioPath *path, LumofwAudioModule *target, const char *command,
                           const LumofwJsonValue *data);
/// Runs a command. Its reply, if it has one, is {"result": code} with an optional "returnValue".
int lumofw_audio_path_send(LumofwAudioPath *path, LumofwAudioModule *target, const char *command,
                           const LumofwJsonValue *data, lumofw::JsonPtr *reply);

namespace lumofw {

using AudioPathPtr = Handle<LumofwAudioPath, lumofw_audio_path_destroy>;

/// Runs `work` on the path's thread and returns its status, or the reason why it did not run.
int runOnPath(LumofwAudioPath *path, const std::function<int()> &work);
/// Queues `work` behind whatever the path's thread has to do, and does not wait.
int postToPath(LumofwAudioPath *path, std::function<void()> work);

} // namespace lumofw
