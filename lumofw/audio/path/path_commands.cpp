#include "lumofw/audio/path/path_record.h"
#include "lumofw/base/trace.h"

#include <algorithm>
#include <cstring>
#include <optional>

using namespace lumofw;

namespace {

constexpr std::size_t longestCommand = 15;

struct Outcome
{
    int result = LUMOFW_OK;
    JsonPtr returnValue = nullptr;
};

bool isCommand(const char *name)
{
    return name && std::strlen(name) <= longestCommand;
}

int sampleFormatIn(const LumofwJsonValue *data)
{
    return lumofw_json_object_get_int(data, "format", -1);
}

PcmFormat formatIn(const LumofwJsonValue *data)
{
    return {unsigned(std::max(0, lumofw_json_object_get_int(data, "rate", 0))),
            unsigned(std::max(0, lumofw_json_object_get_int(data, "channels", 1)))};
}

std::optional<Outcome> runModuleCommand(LumofwAudioPath &path, LumofwAudioModule *module,
                                        const std::string &name, const LumofwJsonValue *data)
{
    // The module may be gone by now, so look for it before looking at it.
    if (std::count(path.modules.begin(), path.modules.end(), module) == 0) {
        LUMOFW_LOG_WARN(audioManagerTag, "Command '%s' sent to module %p not in path %p.",
                        name.c_str(), static_cast<void *>(module), static_cast<void *>(&path));
        return std::nullopt;
    }
    Outcome outcome;
    if (name.empty())
        module->timerTick();
    else if (name == "setFormat")
        outcome.result = setModuleFormat(*module, sampleFormatIn(data), formatIn(data));
    else
        outcome.result = module->command(name, data, outcome.returnValue);
    return outcome;
}

std::optional<Outcome> runPathCommand(LumofwAudioPath &path, const std::string &name,
                                      const LumofwJsonValue *data)
{
    if (name == "start")
        return Outcome{path.start()};
    if (name == "init")
        return Outcome{path.init()};
    if (name == "setFormat")
        return Outcome{path.changeFormat(sampleFormatIn(data), formatIn(data))};

    if (name == "stop") {
        const bool abort = lumofw_json_object_get_bool(data, "abort", false);
        path.stop(abort ? LUMOFW_STOP_ABORT : LUMOFW_STOP_NORMAL);
    } else if (name == "shutdown") {
        lumofw_audio_path_shutdown(&path);
    } else if (name == "mute") {
        lumofw_audio_path_mute(&path, lumofw_json_object_get_bool(data, "enabled", false));
    } else {
        LUMOFW_LOG_WARN(audioManagerTag, "Unknown command '%s' ignored by audio path thread.",
                        name.c_str());
    }
    return std::nullopt;
}

void runCommand(LumofwAudioPath &path, LumofwAudioModule *target, const std::string &name,
                const LumofwJsonValue *data, JsonPtr *reply)
{
    std::optional<Outcome> outcome =
        target ? runModuleCommand(path, target, name, data) : runPathCommand(path, name, data);
    if (!outcome)
        return;
    if (reply) {
        reply->reset(lumofw_json_new_object());
        lumofw_json_object_set_int(reply->get(), "result", outcome->result);
        lumofw_json_object_set(reply->get(), "returnValue", outcome->returnValue.release());
    } else if (outcome->returnValue) {
        LUMOFW_LOG_WARN(audioManagerTag, "Discarding return value of command '%s'.", name.c_str());
    }
}

} // namespace

int lumofw_audio_path_post(LumofwAudioPath *path, LumofwAudioModule *target, const char *command,
                           const LumofwJsonValue *data)
{
    if (!isCommand(command))
        return LUMOFW_ERROR_INVALID;
    const std::shared_ptr<LumofwJsonValue> copy = JsonPtr(lumofw_json_copy(data));
    if (data && !copy)
        return LUMOFW_ERROR_NO_MEMORY;
    return postToPath(path, [path, target, copy, name = std::string(command)] {
        runCommand(*path, target, name, copy.get(), nullptr);
    });
}

int lumofw_audio_path_send(LumofwAudioPath *path, LumofwAudioModule *target, const char *command,
                           const LumofwJsonValue *data, JsonPtr *reply)
{
    if (reply)
        reply->reset();
    if (!isCommand(command))
        return LUMOFW_ERROR_INVALID;
    return runOnPath(path, [&] {
        runCommand(*path, target, command, data, reply);
        return LUMOFW_OK;
    });
}
