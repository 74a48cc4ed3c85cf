#include "lumofw/audio/path/path_record.h"
#include "lumofw/base/trace.h"

#include <algorithm>

using namespace lumofw;

namespace {

template <typename Action>
void forEachModule(LumofwAudioPath *path, Action action)
{
    runOnPath(path, [&] {
        for (LumofwAudioModule *module : path->modules)
            action(module);
        return LUMOFW_OK;
    });
}

void takeOut(LumofwAudioPath &path, LumofwAudioModule *module)
{
    lumofw_audio_module_stop(module, LUMOFW_STOP_ABORT);
    lumofw_audio_module_set_timer(module, 0);
    path.modules.erase(std::find(path.modules.begin(), path.modules.end(), module));
    module->path = nullptr;
}

void logRefusedFormat(LumofwAudioPath *path, LumofwAudioModule *module)
{
    LUMOFW_LOG_ERROR(audioManagerTag, "Failed to add module %p (%s) to path %p (%s).",
                     static_cast<void *>(module), module->name.c_str(), static_cast<void *>(path),
                     path->name.c_str());
    LUMOFW_LOG_ERROR(audioManagerTag, "Reason: invalid format (%d, %u Hz, %u ch)",
                     LUMOFW_FORMAT_PCM16, path->format.rate, path->format.channels);
}

} // namespace

LumofwAudioPath *lumofw_audio_path_create(const char *name, LumofwPathNotify notify, void *userData)
{
    auto path = std::make_unique<LumofwAudioPath>();
    path->name = name ? name : "<no name>";
    path->owner = notify;
    path->ownerData = userData;
    if (!path->startThread())
        return nullptr;
    LUMOFW_LOG_VERBOSE(audioManagerTag, "Created audio path '%s': %p", path->name.c_str(),
                       static_cast<void *>(path.get()));
    return path.release();
}

void lumofw_audio_path_destroy(LumofwAudioPath *path)
{
    if (!path)
        return;
    runOnPath(path, [path] {
        path->stop(LUMOFW_STOP_ABORT);
        while (!path->modules.empty()) {
            lumofw_audio_path_unlink(path, path->modules.back());
            takeOut(*path, path->modules.back());
        }
        return LUMOFW_OK;
    });
    path->thread.reset();
    LUMOFW_LOG_VERBOSE(audioManagerTag, "Deleted audio path '%s': %p", path->name.c_str(),
                       static_cast<void *>(path));
    delete path;
}

int lumofw_audio_path_add_module(LumofwAudioPath *path, LumofwAudioModule *module)
{
    return runOnPath(path, [=] {
        if (!module)
            return LUMOFW_ERROR_INVALID;
        if (module->path)
            return LUMOFW_ERROR_BUSY;
        if (path->initialised && setModuleFormat(*module, LUMOFW_FORMAT_PCM16, path->format)) {
            logRefusedFormat(path, module);
            return LUMOFW_ERROR_INVALID;
        }
        path->modules.push_back(module);
        module->path = path;
        return LUMOFW_OK;
    });
}

int lumofw_audio_path_remove_module(LumofwAudioPath *path, LumofwAudioModule *module)
{
    return runOnPath(path, [=] {
        if (!module || module->path != path)
            return LUMOFW_ERROR_INVALID;
        if (module->input || module->output)
            return LUMOFW_ERROR_BUSY;
        takeOut(*path, module);
        return LUMOFW_OK;
    });
}

int lumofw_audio_path_link(LumofwAudioModule *from, LumofwAudioModule *to)
{
    if (!from || !to || from->path != to->path)
        return LUMOFW_ERROR_INVALID;
    return runOnPath(from->path, [=] {
        if (from->output || to->input)
            return LUMOFW_ERROR_BUSY;
        if (from->source() == to)
            return LUMOFW_ERROR_INVALID; // a loop
        from->output = to;
        to->input = from;
        return LUMOFW_OK;
    });
}

void lumofw_audio_path_unlink(LumofwAudioPath *path, LumofwAudioModule *module)
{
    runOnPath(path, [=] {
        if (!module || module->path != path)
            return LUMOFW_ERROR_INVALID;
        if (module->input)
            module->input->output = nullptr;
        if (module->output)
            module->output->input = nullptr;
        module->input = module->output = nullptr;
        return LUMOFW_OK;
    });
}

int lumofw_audio_path_init(LumofwAudioPath *path)
{
    return runOnPath(path, [path] { return path->init(); });
}

int lumofw_audio_path_set_format(LumofwAudioPath *path, int format, unsigned rate,
                                 unsigned channels)
{
    return runOnPath(path, [=] { return path->changeFormat(format, {rate, channels}); });
}

int lumofw_audio_path_start(LumofwAudioPath *path)
{
    if (!path)
        return LUMOFW_ERROR_INVALID;
    if (!path->initialised) {
        LUMOFW_LOG_ERROR(audioManagerTag, "Attempting to start uninitialized audio path %s.",
                         path->name.c_str());
        return LUMOFW_ERROR_INVALID;
    }
    path->startRequested = true;
    return runOnPath(path, [path] { return path->start(); });
}

void lumofw_audio_path_stop(LumofwAudioPath *path, unsigned flags)
{
    if (!path)
        return;
    path->startRequested = false; // a start that is still queued does nothing
    runOnPath(path, [=] {
        path->stop(flags);
        return LUMOFW_OK;
    });
}

void lumofw_audio_path_mute(LumofwAudioPath *path, bool muted)
{
    forEachModule(path,
                  [=](LumofwAudioModule *module) { lumofw_audio_module_mute(module, muted); });
}

void lumofw_audio_path_shutdown(LumofwAudioPath *path)
{
    forEachModule(path,
                  [](LumofwAudioModule *module) { lumofw_audio_module_set_timer(module, 0); });
}

void lumofw_audio_path_busy_enter(LumofwAudioPath *path)
{
    if (path)
        ++path->busyCount;
}

void lumofw_audio_path_busy_leave(LumofwAudioPath *path)
{
    if (path)
        --path->busyCount;
}

bool lumofw_audio_path_is_busy(const LumofwAudioPath *path)
{
    return path && path->busyCount > 0;
}

LumofwPathState lumofw_audio_path_state(const LumofwAudioPath *path)
{
    return path ? path->state.load() : LumofwPathState::Stopped;
}
