#include "lumofw/audio/speech/manager.h"

#include "lumofw/audio/json_literal.h"
#include "lumofw/base/trace.h"

using namespace lumofw;

namespace {

struct Endpointing
{
    const char *name;
    const char *detectorMode;
};

/// By LumofwEndpointing.
constexpr Endpointing endpointings[] = {
    {"MANUAL", "passthru"},
    {"AUTO_END", "autoStop"},
    {"AUTO_CONTINUOUS", "auto"},
    {"WAKEUP_WORD", "auto"},
};

std::string muteFlagNames(unsigned flags)
{
    std::string names;
    for (const char *name : {"config", "post_processing", "audio_cue", "external"}) {
        if (flags & 1)
            names += (names.empty() ? "" : "|") + std::string(name);
        flags >>= 1;
    }
    return names;
}

std::string traceText(const LumofwJsonValue *value)
{
    const std::string text = jsonText(value);
    return text.empty() ? "null" : text;
}

} // namespace

LumofwSpeechMgr::LumofwSpeechMgr()
    : m_cues({[this](bool sounding) { setMute(MutedForCue, sounding); },
              [this](LumofwPathEvent event) { onThreadEvent(event); }})
{}

LumofwSpeechMgr::~LumofwSpeechMgr()
{
    call([this] {
        setCallback(nullptr, nullptr);
        m_cues.close();
        abort();
        return LUMOFW_OK;
    });
}

int LumofwSpeechMgr::create(const LumofwJsonValue *configuration)
{
    const auto setting = [configuration](const char *name, const char *fallback) {
        return lumofw_json_object_get_string(configuration, name, fallback);
    };
    const char *inputClass = setting("audioInputClass", "AudioInput");
    m_readsFile = inputClass == std::string_view("FileInput");
    m_resultDebug = lumofw_json_object_get_bool(configuration, "resultDebug", false);

    m_input.reset(lumofw_audio_module_create(inputClass, "SpeechAudioIn", nullptr));
    m_detector.reset(lumofw_audio_module_create("VAD", "SpeechVAD", nullptr));
    m_recogniser.reset(
        lumofw_audio_module_create(setting("localAsrClass", "ASRLocal"), "SpeechASR", nullptr));
    if (!m_input || !m_detector || !lumofw_audio_module_recogniser_query(m_recogniser.get())
        || !lumofw_audio_module_model_ops(m_recogniser.get()))
        return LUMOFW_ERROR_INVALID;

    m_input->setParameter("mode", toJson("voiceRecognition").get());
    m_input->setParameter("audioFile", lumofw_json_object_get(configuration, "audioFile"));
    listenToModules();
    setEndpointing(LUMOFW_ENDPOINTING_AUTO_END);
    return LUMOFW_OK;
}

int LumofwSpeechMgr::init()
{
    if (m_path)
        return LUMOFW_OK;
    if (const int status = m_pronunciation.open(lumofw_lang_default()))
        return status;
    lumofw_audio_module_set_pronunciation_provider(m_recogniser.get(), &m_pronunciation, this);

    const auto notify = [](LumofwAudioPath *, void *self, LumofwPathEvent event,
                           const LumofwJsonValue *payload) {
        static_cast<LumofwSpeechMgr *>(self)->onPathEvent(event, payload);
    };
    m_path.reset(lumofw_audio_path_create("SpeechInput", notify, this));
    const int status = m_path ? call([this] { return buildPath(); }) : LUMOFW_ERROR_NO_MEMORY;
    if (status != LUMOFW_OK)
        m_path.reset();
    return status;
}

int LumofwSpeechMgr::buildPath()
{
    for (const AudioModulePtr *module : {&m_input, &m_detector, &m_recogniser}) {
        if (const int status = lumofw_audio_path_add_module(m_path.get(), module->get()))
            return status;
    }
    if (lumofw_audio_path_link(m_input.get(), m_detector.get()) != LUMOFW_OK
        || lumofw_audio_path_init(m_path.get()) != LUMOFW_OK)
        return LUMOFW_ERROR_INVALID;
    lumofw_audio_path_remove_module(m_path.get(), m_recogniser.get());
    rewire();
    // A file is not read in real time, and nobody is there to be prompted.
    return m_readsFile ? LUMOFW_OK : m_cues.open(m_path.get());
}

void LumofwSpeechMgr::rewire()
{
    const bool linked = m_recogniser->input != nullptr;
    if (!m_path || linked == m_recogniserEnabled)
        return;

    setMute(MutedForConfig, true);
    if (linked) {
        lumofw_audio_path_unlink(m_path.get(), m_recogniser.get());
        lumofw_audio_path_remove_module(m_path.get(), m_recogniser.get());
    } else {
        lumofw_audio_path_add_module(m_path.get(), m_recogniser.get());
        lumofw_audio_path_link(m_detector.get(), m_recogniser.get());
    }
    m_arbiter.reset();
    setMute(MutedForConfig, false);
    LUMOFW_LOG_VERBOSE(speechManagerTag, "ASR changed, local: %s, conn: <NULL>",
                       linked ? "<NULL>" : lumofw_audio_module_class_name(m_recogniser.get()));
}

int LumofwSpeechMgr::call(const std::function<int()> &work)
{
    if (!m_path)
        return work();
    return runOnPath(m_path.get(), [&] {
        m_notifier.flush();
        const int status = work();
        m_notifier.flush();
        return status;
    });
}

int LumofwSpeechMgr::setThreadHook(LumofwThreadHook hook, void *userData)
{
    if (m_path)
        return LUMOFW_ERROR_BUSY;
    m_threadHook = hook;
    m_threadHookData = userData;
    return LUMOFW_OK;
}

int LumofwSpeechMgr::setCue(LumofwCue cue, AudioPlayer::Sound sound)
{
    return m_path ? LUMOFW_ERROR_BUSY : m_cues.setSound(cue, std::move(sound));
}

void LumofwSpeechMgr::setCallback(LumofwSpeechCallback callback, void *userData)
{
    m_notifier.setCallback(callback, userData);
}

int LumofwSpeechMgr::setAsrParameter(const char *name, const LumofwJsonValue *value)
{
    if (!name)
        return LUMOFW_ERROR_INVALID;
    LUMOFW_LOG_DEBUG(speechManagerTag, "Set ASR param %s=%s", name, traceText(value).c_str());

    const std::string_view key = name;
    if (key == "connectedAsrClass") // there is no such recogniser to connect to
        return *lumofw_json_get_string(value, "") ? LUMOFW_ERROR_CLOSED : LUMOFW_OK;
    if (key == "localAsrEnabled") {
        m_recogniserEnabled = lumofw_json_get_bool(value, true);
        rewire();
        return LUMOFW_OK;
    }
    return lumofw_audio_module_set_param(m_recogniser.get(), name, value);
}

int LumofwSpeechMgr::setVadParameter(const char *name, const LumofwJsonValue *value)
{
    if (!name)
        return LUMOFW_ERROR_INVALID;
    LUMOFW_LOG_DEBUG(speechManagerTag, "Set VAD param %s=%s", name, traceText(value).c_str());
    return lumofw_audio_module_set_param(m_detector.get(), name, value);
}

void LumofwSpeechMgr::setEndpointing(LumofwEndpointing mode)
{
    if (mode < 0 || std::size_t(mode) >= std::size(endpointings))
        return;
    LUMOFW_LOG_DEBUG(speechManagerTag, "Set endpointing mode: %s (was %s)", endpointings[mode].name,
                     endpointings[m_endpointing].name);
    if (mode == m_endpointing)
        return;
    abort();
    m_endpointing = mode;
    m_detector->setParameter("mode", toJson(endpointings[mode].detectorMode).get());
    m_arbiter.reset();
}

int LumofwSpeechMgr::startRecording()
{
    if (!m_path) {
        LUMOFW_LOG_ERROR(speechManagerTag, "Start recording failed, initState = %d", 0);
        return LUMOFW_ERROR_INVALID;
    }
    if (m_state != State::Stopped) {
        LUMOFW_LOG_WARN(speechManagerTag, "Recording is already started");
        return LUMOFW_ERROR_BUSY;
    }
    LUMOFW_LOG_VERBOSE(speechManagerTag, "Start recording (current state %s)", stateName());
    m_state = State::Starting;
    if (const int status = lumofw_audio_path_start(m_path.get())) {
        m_state = State::Stopped;
        return status;
    }
    const int status = isContinuous() ? LUMOFW_OK : m_cues.trigger(LUMOFW_CUE_START_REC);
    if (status != LUMOFW_OK)
        abort();
    return status;
}

void LumofwSpeechMgr::stopRecording()
{
    if (m_state == State::Stopped)
        return;
    LUMOFW_LOG_VERBOSE(speechManagerTag, "Stop recording (%s)", stateName());
    lumofw_audio_path_stop(m_path.get(), LUMOFW_STOP_NORMAL);
}

void LumofwSpeechMgr::abort()
{
    if (m_state == State::Stopped)
        return;
    LUMOFW_LOG_VERBOSE(speechManagerTag, "Abort recording (%s)", stateName());
    m_cues.forgetResult();
    lumofw_audio_path_stop(m_path.get(), LUMOFW_STOP_ABORT);
}

void LumofwSpeechMgr::setMute(MuteFlag flag, bool set)
{
    const unsigned old = m_muteFlags;
    const unsigned flags = set ? old | flag : old & ~flag;
    if (!m_path || flags == old)
        return;
    m_muteFlags = flags;
    if (flags == 0) {
        LUMOFW_LOG_DEBUG(speechManagerTag, "Mute disabled");
    } else {
        LUMOFW_LOG_DEBUG(speechManagerTag, "Mute %s (%s)", old == 0 ? "enabled" : "retained",
                         muteFlagNames(flags).c_str());
    }
    if (old == 0 || flags == 0)
        lumofw_audio_path_mute(m_path.get(), flags != 0);
}

const char *LumofwSpeechMgr::stateName() const
{
    constexpr const char *names[] = {"STOPPED", "STARTING", "STARTED", "POST_PROCESSING"};
    return names[int(m_state)];
}
