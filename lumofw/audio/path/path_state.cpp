#include "lumofw/audio/path/path_record.h"
#include "lumofw/base/trace.h"

using namespace lumofw;

namespace {

bool isSupported(int sampleFormat, PcmFormat format)
{
    return sampleFormat == LUMOFW_FORMAT_PCM16 && format.rate > 0 && format.channels > 0;
}

LumofwPathState stateOf(const std::vector<LumofwAudioModule *> &modules)
{
    LumofwPathState state = LumofwPathState::Stopped;
    for (const LumofwAudioModule *module : modules) {
        if (module->state == LumofwModuleState::PostProcessing)
            return LumofwPathState::PostProcessing;
        if (!module->isIdle())
            state = LumofwPathState::Running;
    }
    return state;
}

JsonPtr stopReason(bool errored, unsigned flags)
{
    JsonPtr payload(lumofw_json_new_object());
    if (errored || (flags & LUMOFW_STOP_ABORT))
        lumofw_json_object_set_string(payload.get(), "reason", errored ? "error" : "abort");
    return payload;
}

void logFormatFailure(const char *verb, PcmFormat format, LumofwAudioModule *module)
{
    LUMOFW_LOG_ERROR(audioManagerTag, "Failed to %s format (%d, %u Hz, %u ch) in module %p (%s)",
                     verb, LUMOFW_FORMAT_PCM16, format.rate, format.channels,
                     static_cast<void *>(module), module->name.c_str());
}

} // namespace

int lumofw::setModuleFormat(LumofwAudioModule &module, int sampleFormat, PcmFormat format)
{
    if (!isSupported(sampleFormat, format))
        return LUMOFW_ERROR_INVALID;
    // A new format means a new ring, which modules at work would not survive.
    return module.isIdle() ? statusOf([&] { return module.setFormat(format); }) : LUMOFW_ERROR_BUSY;
}

int LumofwAudioPath::init()
{
    for (LumofwAudioModule *module : modules) {
        if (const int status = setModuleFormat(*module, LUMOFW_FORMAT_PCM16, format)) {
            logFormatFailure("set", format, module);
            return status;
        }
        if (const int status = lumofw_audio_module_init(module))
            return status;
    }
    initialised = true;
    return LUMOFW_OK;
}

int LumofwAudioPath::changeFormat(int sampleFormat, PcmFormat next)
{
    if (!isSupported(sampleFormat, next))
        return LUMOFW_ERROR_INVALID;
    for (std::size_t changed = 0; initialised && changed < modules.size(); ++changed) {
        if (const int status = setModuleFormat(*modules[changed], sampleFormat, next)) {
            logFormatFailure("change", next, modules[changed]);
            while (changed > 0)
                setModuleFormat(*modules[--changed], sampleFormat, format);
            return status;
        }
    }
    format = next;
    return LUMOFW_OK;
}

int LumofwAudioPath::start()
{
    if (!startRequested.exchange(false))
        return LUMOFW_OK;
    stop(LUMOFW_STOP_ABORT | LUMOFW_STOP_RESTART); // what may be left of the last recording

    state = LumofwPathState::Starting;
    lumofw_audio_path_busy_enter(this);
    for (LumofwAudioModule *module : modules)
        module->state = LumofwModuleState::StartPending;

    // Each source starts the rest of its chain, when it sees fit.
    for (LumofwAudioModule *module : modules) {
        if (module->input)
            continue;
        if (const int status = lumofw_audio_module_start(module)) {
            stop(LUMOFW_STOP_ABORT);
            return status;
        }
    }
    state = LumofwPathState::Running;
    notify(LumofwPathEvent::Started);
    return LUMOFW_OK;
}

void LumofwAudioPath::stop(unsigned flags)
{
    if (state == LumofwPathState::Stopped)
        return;
    if (flags & LUMOFW_STOP_ERROR) {
        state = LumofwPathState::Errored;
        flags |= LUMOFW_STOP_ABORT;
        LUMOFW_LOG_WARN(audioManagerTag, "Audio path %s in errored state.", name.c_str());
    }

    // The owner hears of it only afterwards, since it may answer by starting again.
    ++stopsInProgress;
    for (LumofwAudioModule *module : modules) {
        if ((flags & LUMOFW_STOP_ABORT) || !module->input)
            lumofw_audio_module_stop(module, flags);
    }
    --stopsInProgress;
    updateState(flags);
}

void LumofwAudioPath::updateState(unsigned flags)
{
    const LumofwPathState old = state;
    const LumofwPathState next = stateOf(modules);
    const bool errored = old == LumofwPathState::Errored;
    if (stopsInProgress > 0 || next == old || (errored && next != LumofwPathState::Stopped))
        return;

    state = next;
    if (next == LumofwPathState::Stopped) {
        notify(LumofwPathEvent::Stopped, stopReason(errored, flags).get());
        lumofw_audio_path_busy_leave(this);
    } else if (next == LumofwPathState::PostProcessing) {
        notify(LumofwPathEvent::PostProcessingBegan);
    } else if (old == LumofwPathState::PostProcessing) {
        notify(LumofwPathEvent::PostProcessingEnded);
    }
}

void LumofwAudioPath::notify(LumofwPathEvent event, const LumofwJsonValue *payload)
{
    if (owner)
        owner(this, ownerData, event, payload);
}
