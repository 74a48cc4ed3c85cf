#include "lumofw/audio/speech/notifier.h"

#include "lumofw/audio/json_literal.h"
#include "lumofw/base/trace.h"

#include <utility>

namespace lumofw {
namespace {

using SharedJson = std::shared_ptr<const LumofwJsonValue>;

/// By LumofwSpeechEvent. Levels are too frequent to trace.
constexpr const char *traceNames[] = {
    "Start recording", "Stop recording", "Result", nullptr, "BOS", "EOS", "WUW",
    "Audio debug",     "Result debug"};

} // namespace

Notifier::Notifier()
{
    lumofw_timer_init(
        &m_nextTurn, [](void *self) { static_cast<Notifier *>(self)->flush(); }, this);
}

void Notifier::setCallback(LumofwSpeechCallback callback, void *userData)
{
    m_callback = callback;
    m_userData = userData;
}

void Notifier::sendEdge(LumofwSpeechEvent type, std::uint64_t audioStreamOffset)
{
    const bool begins = type == LUMOFW_SPEECH_START_RECORDING || type == LUMOFW_SPEECH_BOS;
    enqueue(
        [this, type, edge = LumofwSpeechEdge{audioStreamOffset, begins}] { deliver(type, &edge); });
}

void Notifier::sendResult(std::uint32_t sources, LumofwResultStatus status, JsonPtr json)
{
    enqueue([this, sources, status, json = SharedJson(std::move(json))] {
        const LumofwSpeechResult result{sources, status, json.get()};
        deliver(LUMOFW_SPEECH_RESULT, &result);
    });
}

void Notifier::sendResultDebug(JsonPtr report)
{
    enqueue([this, report = SharedJson(std::move(report))] {
        deliver(LUMOFW_SPEECH_RESULT_DEBUG, report.get());
    });
}

void Notifier::sendLevel(const LumofwJsonValue *event)
{
    const LumofwJsonValue *levels = lumofw_json_object_get(event, "rms");
    const LumofwSpeechLevel level{
        std::uint64_t(lumofw_json_object_get_int64(event, "audioStreamOffset", 0)),
        std::uint32_t(lumofw_json_array_count(levels)),
        lumofw_json_get_double(lumofw_json_array_get(levels, 0), 0),
        lumofw_json_object_get_bool(event, "speech", false)};
    LUMOFW_LOG_DEBUG(speechManagerTag, "Audio level: %f %c", level.level,
                     level.inSpeech ? '*' : ' ');
    enqueue([this, level] { deliver(LUMOFW_SPEECH_AUDIO_LEVEL, &level); });
}

void Notifier::sendAudioDebug(const LumofwJsonValue *event)
{
    if (lumofw_json_object_get_string(event, "debug", "") != std::string_view("audioDebug"))
        return;
    enqueue([this, event = SharedJson(JsonPtr(lumofw_json_copy(event)))] {
        const auto text = [&event](const char *name) {
            return lumofw_json_object_get_string(event.get(), name, "");
        };
        const LumofwSpeechAudioDebug debug{text("instanceName"), text("className"),
                                           text("fileName"),
                                           lumofw_json_object_get(event.get(), "context")};
        deliver(LUMOFW_SPEECH_AUDIO_DEBUG, &debug);
    });
}

void Notifier::flush()
{
    if (std::exchange(m_flushing, true))
        return;
    for (; !m_waiting.empty(); m_waiting.pop_front())
        m_waiting.front()();
    lumofw_timer_stop(&m_nextTurn);
    m_flushing = false;
}

void Notifier::enqueue(std::function<void()> delivery)
{
    if (!m_callback)
        return;
    m_waiting.push_back(std::move(delivery));
    if (!lumofw_timer_is_armed(&m_nextTurn))
        lumofw_timer_start(&m_nextTurn, 0);
}

void Notifier::deliver(LumofwSpeechEvent type, const void *payload) const
{
    if (traceNames[type])
        LUMOFW_LOG_VERBOSE(speechManagerTag, "Notification: %s", traceNames[type]);
    if (m_callback)
        m_callback(m_userData, type, 0, payload);
}

} // namespace lumofw
