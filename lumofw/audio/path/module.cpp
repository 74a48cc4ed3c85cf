#include "lumofw/audio/path/module.h"

#include "lumofw/audio/path/module_class.h"
#include "lumofw/audio/path/path_record.h"
#include "lumofw/base/trace.h"

using namespace lumofw;

namespace {

void onTimer(void *argument)
{
    auto *module = static_cast<LumofwAudioModule *>(argument);
    lumofw_timer_start(&module->timer, module->timerPeriodMs);
    module->timerTick();
}

void onWatchdog(void *argument)
{
    auto *module = static_cast<LumofwAudioModule *>(argument);
    if (module->state != LumofwModuleState::PostProcessing)
        return;
    LUMOFW_LOG_ERROR(audioManagerTag, "Audio module %p (%s) is stuck in post-processing, aborting.",
                     argument, module->name.c_str());
    lumofw_audio_module_stop(module, LUMOFW_STOP_ABORT | LUMOFW_STOP_TIMEOUT);
}

void enterState(LumofwAudioModule *module, LumofwModuleState state, unsigned flags)
{
    module->state = state;
    if (module->path)
        module->path->updateState(flags);
}

} // namespace

LumofwAudioModule::LumofwAudioModule()
{
    lumofw_timer_init(&timer, onTimer, this);
    lumofw_timer_init(&watchdog, onWatchdog, this);
}

LumofwAudioModule *LumofwAudioModule::source()
{
    return input ? input->source() : this;
}

void EventSink::operator()(JsonPtr payload) const
{
    if (!function || !payload)
        return;
    LumofwJsonValue *reply = nullptr;
    function(userData, payload.get(), &reply);
    lumofw_json_free(reply);
}

const char *lumofw_audio_module_class_name(const LumofwAudioModule *module)
{
    return module && module->moduleClass ? module->moduleClass->name : nullptr;
}

std::uint64_t lumofw_audio_module_stream_offset(const LumofwAudioModule *module)
{
    return module ? module->streamOffset : 0;
}

int lumofw_audio_module_set_param(LumofwAudioModule *module, const char *name,
                                  const LumofwJsonValue *value)
{
    return module && name ? module->setParameter(name, value) : LUMOFW_ERROR_INVALID;
}

int lumofw_audio_module_register_callback(LumofwAudioModule *module, const char *event,
                                          LumofwAudioEventFunction function, void *userData)
{
    return module && event ? module->registerCallback(event, function, userData)
                           : LUMOFW_ERROR_INVALID;
}

int lumofw_audio_module_command(LumofwAudioModule *module, const char *name,
                                const LumofwJsonValue *data, JsonPtr *returnValue)
{
    JsonPtr returned;
    const int status =
        module && name ? module->command(name, data, returned) : LUMOFW_ERROR_INVALID;
    if (returnValue)
        *returnValue = std::move(returned);
    return status;
}

int lumofw_audio_module_mute(LumofwAudioModule *module, bool muted)
{
    return module ? module->mute(muted) : LUMOFW_ERROR_INVALID;
}

const LumofwRecogniserCapabilities *
lumofw_audio_module_recogniser_query(const LumofwAudioModule *module)
{
    return module ? module->recogniserQuery() : nullptr;
}

ModelOperations *lumofw_audio_module_model_ops(LumofwAudioModule *module)
{
    return module ? module->modelOperations() : nullptr;
}

int lumofw_audio_module_set_pronunciation_provider(LumofwAudioModule *module,
                                                   const PronunciationProvider *provider,
                                                   void *userData)
{
    return module ? module->setPronunciationProvider(provider, userData) : LUMOFW_ERROR_INVALID;
}

int lumofw_audio_module_init(LumofwAudioModule *module)
{
    const int status = module->init();
    if (status != LUMOFW_OK) {
        LUMOFW_LOG_ERROR(audioManagerTag, "Audio module %p (%s) init failed.",
                         static_cast<void *>(module), module->name.c_str());
    }
    return status;
}

int lumofw_audio_module_start(LumofwAudioModule *module)
{
    const int status = module->start();
    if (status == LUMOFW_OK) {
        module->state = LumofwModuleState::Running;
    } else {
        LUMOFW_LOG_ERROR(audioManagerTag, "Audio path start failed, module %p (%s)",
                         static_cast<void *>(module), module->name.c_str());
    }
    return status;
}

int lumofw_audio_module_start_output(LumofwAudioModule *module)
{
    return module->output ? lumofw_audio_module_start(module->output) : LUMOFW_OK;
}

void lumofw_audio_module_stop(LumofwAudioModule *module, unsigned flags)
{
    if (!module || module->isIdle() || module->stopping)
        return;
    const bool neverStarted = module->state == LumofwModuleState::StartPending;

    module->stopping = true;
    const bool stopped = module->stop(neverStarted ? flags | LUMOFW_STOP_ABORT : flags);
    module->stopping = false;
    if (stopped)
        lumofw_audio_module_finished(module, flags);
}

void lumofw_audio_module_stop_output(LumofwAudioModule *module, unsigned flags)
{
    lumofw_audio_module_stop(module->output, flags);
}

void lumofw_audio_module_begin_post_processing(LumofwAudioModule *module)
{
    lumofw_timer_start(&module->watchdog, module->watchdogTimeoutMs);
    enterState(module, LumofwModuleState::PostProcessing, LUMOFW_STOP_NORMAL);
}

void lumofw_audio_module_finished(LumofwAudioModule *module, unsigned flags)
{
    lumofw_timer_stop(&module->watchdog);
    enterState(module, LumofwModuleState::Idle, flags);
}

void lumofw_audio_module_set_timer(LumofwAudioModule *module, unsigned periodMs)
{
    module->timerPeriodMs = periodMs;
    if (periodMs == 0)
        lumofw_timer_stop(&module->timer);
    else
        lumofw_timer_start(&module->timer, periodMs);
}

void lumofw_audio_module_trigger_timer(LumofwAudioModule *module)
{
    if (lumofw_timer_is_armed(&module->timer))
        lumofw_timer_start(&module->timer, 0);
}

void lumofw_audio_module_request_process(LumofwAudioModule *module)
{
    module->source()->processRequested = true;
    if (module->path)
        module->path->requestPendingWork();
}

void lumofw_audio_module_path_busy(LumofwAudioModule *module)
{
    lumofw_audio_path_busy_enter(module->path);
}

void lumofw_audio_module_path_idle(LumofwAudioModule *module)
{
    lumofw_audio_path_busy_leave(module->path);
}

void lumofw_audio_module_set_debug_file(LumofwAudioModule *module, std::FILE *file)
{
    module->debugFile = file;
}

int lumofw_audio_module_post(LumofwAudioModule *module, const char *command,
                             const LumofwJsonValue *data)
{
    return module ? lumofw_audio_path_post(module->path, module, command, data)
                  : LUMOFW_ERROR_INVALID;
}

int lumofw_audio_module_send(LumofwAudioModule *module, const char *command,
                             const LumofwJsonValue *data, JsonPtr *returnValue)
{
    JsonPtr reply;
    if (const int status = module
                               ? lumofw_audio_path_send(module->path, module, command, data, &reply)
                               : LUMOFW_ERROR_INVALID)
        return status;
    if (returnValue)
        returnValue->reset(lumofw_json_object_take(reply.get(), "returnValue"));
    return lumofw_json_object_get_int(reply.get(), "result", LUMOFW_ERROR_INVALID);
}
