#include "lumofw/audio/vad/vad_settings.h"

#include "lumofw/audio/json_literal.h"

#include <algorithm>

namespace lumofw {
namespace {

constexpr int shortestTrailingSilence = 50;
constexpr int shortestDelay = 30;

constexpr std::pair<std::string_view, Sensitivity> sensitivities[] = {
    {"veryHigh", {10.0, 8.5}},
    {"high", {5.0, 7.0}},
    {"medium", {}},
    {"low", {2.0, 4.5}},
};

constexpr std::pair<std::string_view, VadSettings::Mode> modes[] = {
    {"passthru", VadSettings::Mode::PassThrough},
    {"autoStop", VadSettings::Mode::AutoStop},
    {"auto", VadSettings::Mode::Auto},
};

template <typename Table, typename Value>
bool choose(const Table &table, std::string_view name, Value &choice)
{
    for (const auto &[key, value] : table) {
        if (key == name) {
            choice = value;
            return true;
        }
    }
    return false;
}

int framesIn(const LumofwJsonValue *milliseconds, int fallback)
{
    return lumofw_json_get_int(milliseconds, fallback * VadSettings::frameMs)
           / VadSettings::frameMs;
}

} // namespace

void VadSettings::read(const LumofwJsonValue *object)
{
    const auto member = [object](const char *name) { return lumofw_json_object_get(object, name); };
    trailingSilence = framesIn(member("trailingSilence"), trailingSilence);
    extendedTrailingSilence = framesIn(member("extendedTrailingSilence"), extendedTrailingSilence);
    for (const char *name : {"leadingSilence", "preFilterEnabled", "sensitivity", "mode"})
        set(name, member(name));
}

int VadSettings::set(std::string_view name, const LumofwJsonValue *value)
{
    const VadSettings defaults;
    if (name == "trailingSilence") {
        trailingSilence =
            std::max(framesIn(value, defaults.trailingSilence), shortestTrailingSilence);
        extendedTrailingSilence = std::max(extendedTrailingSilence, trailingSilence);
    } else if (name == "extendedTrailingSilence") {
        extendedTrailingSilence =
            std::max(framesIn(value, defaults.extendedTrailingSilence), trailingSilence);
    } else if (name == "leadingSilence") {
        leadingSilence = framesIn(value, defaults.leadingSilence);
    } else if (name == "preFilterEnabled") {
        preFilterEnabled = lumofw_json_get_bool(value, false);
    } else if (name == "sensitivity") {
        choose(sensitivities, lumofw_json_get_string(value, "medium"), sensitivity);
    } else if (name == "mode") {
        if (!choose(modes, lumofw_json_get_string(value, "passthru"), mode))
            return LUMOFW_ERROR_UNSUPPORTED;
    } else if (!debugAudio.set(name, value)) {
        return LUMOFW_ERROR_UNSUPPORTED;
    }
    return LUMOFW_OK;
}

JsonPtr VadSettings::get(std::string_view name) const
{
    if (name == "trailingSilence")
        return toJson(trailingSilence * frameMs);
    if (name == "extendedTrailingSilence")
        return toJson(extendedTrailingSilence * frameMs);
    if (name == "leadingSilence")
        return toJson(leadingSilence * frameMs);
    if (name == "preFilterEnabled")
        return toJson(preFilterEnabled);
    if (name == "delayMs")
        return toJson(std::max(shortestDelay, trailingSilence - handedOnSilence) * frameMs);
    return nullptr;
}

} // namespace lumofw
