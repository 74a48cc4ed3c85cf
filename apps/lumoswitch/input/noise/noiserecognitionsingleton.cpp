#include "input/noise/noiserecognitionsingleton.h"

#include "core/log.h"
#include "core/property.h"
#include "lumofw/audio/json_literal.h"
#include "lumofw/base/status.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using lumofw::toJson;

namespace {

constexpr int defaultNoiseTimeoutMs = 500;
constexpr int retryMs = 2000;
constexpr const char *sensitivities[] = {"veryHigh", "high", "medium", "low"};

LumofwEndpointing endpointingOf(NoiseRecognition::NrMode mode)
{
    switch (mode) {
    case NoiseRecognition::NR_USE:
        return LUMOFW_ENDPOINTING_AUTO_CONTINUOUS;
    case NoiseRecognition::NR_TEST:
    case NoiseRecognition::NR_AUTOTEST:
        return LUMOFW_ENDPOINTING_AUTO_END;
    default:
        return LUMOFW_ENDPOINTING_MANUAL;
    }
}

} // namespace

std::shared_ptr<NoiseRecognitionSingleton> NoiseRecognitionSingleton::instance()
{
    static std::shared_ptr<NoiseRecognitionSingleton> singleton;
    if (!singleton) {
        singleton = std::make_shared<NoiseRecognitionSingleton>();
        // However the program ends, the audio thread must end before the framework under it.
        qAddPostRoutine([] { singleton.reset(); });
    }
    return singleton;
}

NoiseRecognitionSingleton::NoiseRecognitionSingleton()
{
    LOG_DEBUG(QString());
    using Self = NoiseRecognitionSingleton;
    m_noiseTimer.setInterval(defaultNoiseTimeoutMs);
    m_noiseTimer.setTimerType(Qt::PreciseTimer);
    m_retryTimer.setSingleShot(true);
    connect(&m_noiseTimer, &QTimer::timeout, this, &Self::noiseTimeoutSlot);
    connect(&m_retryTimer, &QTimer::timeout, this, &Self::resumeListening);
    connect(this, &Self::startTimerSignal, this, &Self::startTimerSlot, Qt::QueuedConnection);
    connect(this, &Self::stopTimerSignal, this, &Self::stopTimerSlot, Qt::QueuedConnection);
    connect(this, &Self::captureFailed, this, [this] { m_retryTimer.start(retryMs); });

    m_manager.reset(
        lumofw_audio_speechmgr_create(lumofw::jsonObject({{"localAsrClass", "NRLocal"}}).get()));
    if (!m_manager) {
        LOG_DEBUG("ERROR: failed to create speech manager");
        return;
    }
    setRecogniserParameter("trainingSessions", toJson(maxSessions));
    lumofw_audio_speechmgr_set_endpointing(manager(), endpointingOf(NoiseRecognition::NR_USE));
    lumofw_audio_speechmgr_set_vad_param(manager(), "trailingSilence", toJson(0).get());
    lumofw_audio_speechmgr_set_vad_param(manager(), "preFilterEnabled", toJson(true).get());
    if (!findModels()) {
        m_manager.reset(); // It could keep no models, so it is not tried again.
        return;
    }

    lumofw_audio_speechmgr_set_callback(manager(), resultsCb, this);
    if (!becomeUsable())
        LOG_DEBUG("ERROR: failed to initiate speechMgr!");
}

NoiseRecognitionSingleton::~NoiseRecognitionSingleton()
{
    LOG_DEBUG(QString());
    exit();
}

void NoiseRecognitionSingleton::setVadMode(int mode)
{
    if (mode < 0 || mode >= int(std::size(sensitivities))) {
        LOG_DEBUG("ERROR: not a valid vad mode: %i", mode);
        return;
    }
    if (m_vadMode == mode)
        return;
    lumofw_audio_speechmgr_set_vad_param(manager(), "sensitivity",
                                         toJson(sensitivities[mode]).get());
    m_vadMode = mode;
    emit vadModeChanged();
}

void NoiseRecognitionSingleton::setNoiseTimeout(int milliseconds)
{
    if (milliseconds <= 0) {
        LOG_DEBUG("ERROR: not a valid noise timeout: %i", milliseconds);
    } else if (milliseconds != noiseTimeout()) {
        m_noiseTimer.setInterval(milliseconds);
        emit noiseTimeoutChanged();
    }
}

void NoiseRecognitionSingleton::setNoiseRecPaused(bool paused)
{
    if (paused == m_paused)
        return;
    setMuted(paused);
    store(this, m_paused, paused, &NoiseRecognitionSingleton::notifyNoiseRecPaused);
}

void NoiseRecognitionSingleton::setMuted(bool muted)
{
    if (muted == lumofw_audio_speechmgr_is_muted_external(manager()))
        return;
    if (muted)
        lumofw_audio_speechmgr_mute_external(manager());
    else
        lumofw_audio_speechmgr_unmute_external(manager());
}

void NoiseRecognitionSingleton::setMode(NrMode mode)
{
    finishRecording();
    m_shared->mode = mode;
    m_noiseTimer.stop();

    const bool training = mode == NoiseRecognition::NR_TRAIN;
    if (!setRecogniserParameter("noiseRecTrainingMode", toJson(training))) {
        if (training) {
            LOG_DEBUG("ERROR: failed to set training mode.");
            return;
        }
        LOG_DEBUG("ERROR: failed to turn training mode off");
    }
    lumofw_audio_speechmgr_set_endpointing(manager(), endpointingOf(mode));
}

bool NoiseRecognitionSingleton::startRecording()
{
    const bool use = m_shared.get(&Shared::mode) == NoiseRecognition::NR_USE;
    if (!m_usable) {
        // The microphone was missing at the start. It is looked for as a lost one is.
        if (use && manager()) {
            m_listening = true;
            m_retryTimer.start(retryMs);
        }
        return false;
    }
    if (lumofw_audio_speechmgr_start_recording(manager()) != LUMOFW_OK)
        return false;
    m_listening = use;
    return true;
}

void NoiseRecognitionSingleton::stopRecording()
{
    m_listening = false;
    lumofw_audio_speechmgr_stop_recording(manager());
}

void NoiseRecognitionSingleton::abortTraining()
{
    lumofw_audio_speechmgr_abort(manager());
    setRecogniserParameter("currentSession", toJson(maxSessions));
}

void NoiseRecognitionSingleton::exit()
{
    m_listening = false;
    lumofw_audio_speechmgr_abort(manager());
    lumofw_audio_speechmgr_set_callback(manager(), nullptr, nullptr);
    m_manager.reset();
    m_shared->loadedModels.clear();
}

bool NoiseRecognitionSingleton::setRecogniserParameter(const QString &name,
                                                       const lumofw::JsonPtr &value)
{
    return lumofw_audio_speechmgr_set_asr_param(manager(), qUtf8Printable(name), value.get())
           == LUMOFW_OK;
}

/// Stops, and returns only when nothing more can come of the recording. The result of a training
/// is made after the stop; the abort queues behind it.
void NoiseRecognitionSingleton::finishRecording()
{
    stopRecording();
    lumofw_audio_speechmgr_abort(manager());
}

/// Keeps trying: whoever depends on a sound cannot switch it back on after a loose cable.
void NoiseRecognitionSingleton::resumeListening()
{
    if (!m_listening)
        return;
    QElapsedTimer attempt;
    attempt.start();
    const int status =
        becomeUsable() ? lumofw_audio_speechmgr_start_recording(manager()) : LUMOFW_ERROR_DEVICE;
    // A device that hangs must leave most of the time to the other switches.
    if (status != LUMOFW_OK && status != LUMOFW_ERROR_BUSY)
        m_retryTimer.start(retryMs + 10 * int(attempt.elapsed()));
}

/// The audio path is set up once, when the microphone can be opened.
bool NoiseRecognitionSingleton::becomeUsable()
{
    if (!m_usable && lumofw_audio_speechmgr_init(manager()) == LUMOFW_OK)
        store(this, m_usable, true, &NoiseRecognitionSingleton::usableChanged);
    return m_usable;
}

void NoiseRecognitionSingleton::startTimerSlot()
{
    if (m_listening)
        m_noiseTimer.start();
}

void NoiseRecognitionSingleton::noiseTimeoutSlot()
{
    if (!m_listening)
        return;
    lumofw_audio_speechmgr_stop_recording(manager());
    resumeListening();
}
