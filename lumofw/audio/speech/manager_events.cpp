#include "lumofw/audio/json_literal.h"
#include "lumofw/audio/speech/manager.h"
#include "lumofw/base/trace.h"

#include <utility>

using namespace lumofw;

namespace {

constexpr unsigned stopCueDelayMs = 250;

template <auto Handler>
void listen(const AudioModulePtr &module, const char *event, LumofwSpeechMgr *manager)
{
    const auto relay = [](void *self, const LumofwJsonValue *payload, LumofwJsonValue **reply) {
        (static_cast<LumofwSpeechMgr *>(self)->*Handler)(payload, reply);
    };
    lumofw_audio_module_register_callback(module.get(), event, relay, manager);
}

std::string_view textOf(const LumofwJsonValue *object, const char *member)
{
    return lumofw_json_object_get_string(object, member, "");
}

} // namespace

void LumofwSpeechMgr::listenToModules()
{
    listen<&LumofwSpeechMgr::onLevel>(m_detector, "audioLevel", this);
    listen<&LumofwSpeechMgr::onDetectorEvent>(m_detector, "events", this);
    listen<&LumofwSpeechMgr::onDebug>(m_detector, "debug", this);
    listen<&LumofwSpeechMgr::onDebug>(m_recogniser, "debug", this);
    listen<&LumofwSpeechMgr::onRecogniserEvent>(m_recogniser, "events", this);
    listen<&LumofwSpeechMgr::onResults>(m_recogniser, "results", this);
}

void LumofwSpeechMgr::onPathEvent(LumofwPathEvent event, const LumofwJsonValue *payload)
{
    switch (event) {
    case LumofwPathEvent::ThreadStarted:
    case LumofwPathEvent::ThreadEnded:
        onThreadEvent(event);
        break;
    case LumofwPathEvent::Started:
        LUMOFW_LOG_DEBUG(speechManagerTag, "Audio input path started.");
        setMute(MutedForPostProcessing, false);
        m_arbiter.reset();
        m_state = State::Started;
        m_stopCueDone = false;
        m_notifier.sendEdge(LUMOFW_SPEECH_START_RECORDING, m_input->streamOffset);
        break;
    case LumofwPathEvent::PostProcessingBegan:
        LUMOFW_LOG_DEBUG(speechManagerTag, "Post-processing started.");
        setMute(MutedForPostProcessing, true);
        m_state = State::PostProcessing;
        triggerStopCue();
        break;
    case LumofwPathEvent::PostProcessingEnded:
        LUMOFW_LOG_DEBUG(speechManagerTag, "Post-processing finished.");
        if (isContinuous())
            m_state = State::Started;
        else
            abort();
        setMute(MutedForPostProcessing, false);
        break;
    case LumofwPathEvent::Stopped:
        onPathStopped(textOf(payload, "reason") == "error");
        break;
    }
}

void LumofwSpeechMgr::onThreadEvent(LumofwPathEvent event) const
{
    if (m_threadHook)
        m_threadHook(m_threadHookData, event == LumofwPathEvent::ThreadEnded, 0);
}

void LumofwSpeechMgr::onPathStopped(bool failed)
{
    LUMOFW_LOG_DEBUG(speechManagerTag, "Audio input path stopped.");
    m_arbiter.reset();
    m_state = State::Stopped;
    if (!m_cues.isPending())
        triggerStopCue();
    m_notifier.sendEdge(LUMOFW_SPEECH_STOP_RECORDING, m_input->streamOffset);
    if (failed)
        m_notifier.sendResult(0, LUMOFW_RESULT_ERROR);
    setMute(MutedForPostProcessing, false);
}

void LumofwSpeechMgr::triggerStopCue()
{
    if (!isContinuous() && !std::exchange(m_stopCueDone, true))
        m_cues.trigger(LUMOFW_CUE_STOP_REC, stopCueDelayMs);
}

void LumofwSpeechMgr::onDetectorEvent(const LumofwJsonValue *event, LumofwJsonValue **)
{
    LUMOFW_LOG_DEBUG(speechManagerTag, "VAD: %s", jsonText(event).c_str());
    const std::string_view name = textOf(event, "event");
    const auto offset = std::uint64_t(lumofw_json_object_get_int64(event, "audioStreamOffset", 0));
    if (name == "bos")
        m_notifier.sendEdge(LUMOFW_SPEECH_BOS, offset);
    else if (name == "eos")
        m_notifier.sendEdge(LUMOFW_SPEECH_EOS, offset);
    else if (name == "stop")
        stopRecording();
    else if (name == "abort" && !isContinuous())
        onDetectorAbort(textOf(event, "reason") == "timeout");
}

void LumofwSpeechMgr::onDetectorAbort(bool timedOut)
{
    abort();
    if (!m_cues.isPending())
        m_cues.trigger(timedOut ? LUMOFW_CUE_TIMEOUT : LUMOFW_CUE_RECOG_FAIL);
    m_notifier.sendResult(0, timedOut ? LUMOFW_RESULT_TIMEOUT : LUMOFW_RESULT_ERROR);
}

void LumofwSpeechMgr::onRecogniserEvent(const LumofwJsonValue *event, LumofwJsonValue **)
{
    LUMOFW_LOG_DEBUG(speechManagerTag, "NoiseRec: %s", jsonText(event).c_str());
    if (textOf(event, "event") == "stop")
        stopRecording();
}

void LumofwSpeechMgr::onResults(const LumofwJsonValue *result, LumofwJsonValue **reply)
{
    ResultArbiter::Outcome outcome =
        m_arbiter.submit(LUMOFW_SOURCE_LOCAL, result, LUMOFW_SOURCE_LOCAL);
    *reply = toJson(outcome.entriesTaken).release();
    if (m_resultDebug) {
        JsonPtr report(lumofw_json_copy(result));
        setMembers(report.get(), {{"source", ResultArbiter::nameOf(LUMOFW_SOURCE_LOCAL)},
                                  {"state", outcome.state},
                                  {"threshold", ResultArbiter::confidenceThreshold}});
        m_notifier.sendResultDebug(std::move(report));
    }
    if (!outcome.delivery)
        return;

    auto &[sources, status, json] = *outcome.delivery;
    if (status == LUMOFW_RESULT_OK) {
        lumofw_audio_module_command(m_detector.get(), "result_feedback",
                                    jsonObject({{"resultAvailable", true}}).get(), nullptr);
    }
    m_notifier.sendResult(sources, status, std::move(json));
    if (status == LUMOFW_RESULT_HYPOTHESIS)
        return;
    if (isContinuous())
        m_arbiter.reset();
    else
        m_cues.triggerResult(status == LUMOFW_RESULT_OK ? LUMOFW_CUE_RECOG_OK
                                                        : LUMOFW_CUE_RECOG_FAIL);
}

void LumofwSpeechMgr::onLevel(const LumofwJsonValue *event, LumofwJsonValue **)
{
    m_notifier.sendLevel(event);
}

void LumofwSpeechMgr::onDebug(const LumofwJsonValue *event, LumofwJsonValue **)
{
    m_notifier.sendAudioDebug(event);
}
