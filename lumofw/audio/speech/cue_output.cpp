#include "lumofw/audio/speech/cue_output.h"

#include "lumofw/audio/speech/notifier.h"
#include "lumofw/base/trace.h"

#include <utility>

namespace lumofw {
namespace {

bool isCue(LumofwCue cue)
{
    return cue >= LUMOFW_CUE_START_REC && cue <= LUMOFW_CUE_TIMEOUT;
}

const char *nameOf(LumofwCue cue)
{
    constexpr const char *names[] = {"CUE_INVALID",  "CUE_START_REC",  "CUE_STOP_REC",
                                     "CUE_RECOG_OK", "CUE_RECOG_FAIL", "CUE_TIMEOUT"};
    return names[isCue(cue) ? cue : 0];
}

std::string soundNameOf(LumofwCue cue)
{
    return {char('A' + cue)};
}

} // namespace

CueOutput::CueOutput(Owner owner)
    : m_owner(std::move(owner))
{}

int CueOutput::setSound(LumofwCue cue, AudioPlayer::Sound sound)
{
    if (!isCue(cue))
        return LUMOFW_ERROR_INVALID;
    m_sounds[cue] = std::move(sound);
    return LUMOFW_OK;
}

int CueOutput::open(LumofwAudioPath *ownerPath)
{
    m_ownerPath = ownerPath;
    const int status = m_sounds.empty() ? LUMOFW_OK : buildPath();
    if (status != LUMOFW_OK)
        close();
    return status;
}

int CueOutput::buildPath()
{
    m_player.reset(lumofw_audio_module_create("AudioPlayer", "SpeechAudioCuePlayer", nullptr));
    m_output.reset(lumofw_audio_module_create("AudioOutput", "SpeechAudioOut", nullptr));
    auto *player = dynamic_cast<AudioPlayer *>(m_player.get());
    if (!player || !m_output)
        return LUMOFW_ERROR_INVALID;
    for (const auto &[cue, sound] : m_sounds)
        player->setSound(soundNameOf(cue), sound);

    m_path.reset(lumofw_audio_path_create("SpeechCueOutput", onPathEvent, this));
    if (lumofw_audio_path_add_module(m_path.get(), m_player.get()) != LUMOFW_OK
        || lumofw_audio_path_add_module(m_path.get(), m_output.get()) != LUMOFW_OK
        || lumofw_audio_path_link(m_player.get(), m_output.get()) != LUMOFW_OK)
        return LUMOFW_ERROR_INVALID;
    return lumofw_audio_path_init(m_path.get());
}

void CueOutput::close()
{
    m_path.reset();
    m_pending.reset();
    m_waitingResult.reset();
}

int CueOutput::trigger(LumofwCue cue, unsigned delayMs)
{
    if (!isCue(cue))
        return LUMOFW_ERROR_INVALID;
    LUMOFW_LOG_DEBUG(speechManagerTag, "%s triggered, delay %d ms", nameOf(cue), int(delayMs));
    if (m_path) {
        lumofw_audio_player_cancel_delayed(m_player.get());
        lumofw_audio_path_stop(m_path.get(), LUMOFW_STOP_ABORT);
    }
    ++m_serial;
    m_pending.reset();

    if (!m_path || m_sounds.count(cue) == 0) {
        complete(cue, true);
        return LUMOFW_OK;
    }
    const int status = lumofw_audio_player_play(m_player.get(), soundNameOf(cue).c_str(), delayMs);
    if (status != LUMOFW_OK) {
        complete(cue, false);
        return status;
    }
    m_pending = cue;
    m_owner.setSounding(true);
    return LUMOFW_OK;
}

void CueOutput::triggerResult(LumofwCue cue)
{
    if (cancel() || m_pending != LUMOFW_CUE_STOP_REC)
        trigger(cue);
    else
        m_waitingResult = cue;
}

bool CueOutput::cancel()
{
    if (m_pending && lumofw_audio_player_cancel_delayed(m_player.get()))
        complete(*m_pending, false);
    return !m_pending;
}

void CueOutput::complete(LumofwCue cue, bool played)
{
    LUMOFW_LOG_DEBUG(speechManagerTag, "%s %s", nameOf(cue), played ? "played" : "aborted");
    m_pending.reset();
    const std::optional<LumofwCue> result = std::exchange(m_waitingResult, std::nullopt);
    if (cue == LUMOFW_CUE_STOP_REC && result)
        trigger(*result);
    else
        m_owner.setSounding(false);
}

void CueOutput::onPathEvent(LumofwAudioPath *, void *self, LumofwPathEvent event,
                            const LumofwJsonValue *payload)
{
    auto *cues = static_cast<CueOutput *>(self);
    if (event == LumofwPathEvent::ThreadStarted || event == LumofwPathEvent::ThreadEnded) {
        cues->m_owner.threadEvent(event);
        return;
    }
    const unsigned serial = cues->m_serial;
    const bool played = !lumofw_json_object_has(payload, "reason");
    postToPath(cues->m_ownerPath, [=] {
        if (serial != cues->m_serial || !cues->m_pending)
            return;
        if (event == LumofwPathEvent::Started)
            LUMOFW_LOG_DEBUG(speechManagerTag, "%s started", nameOf(*cues->m_pending));
        else if (event == LumofwPathEvent::Stopped)
            cues->complete(*cues->m_pending, played);
    });
}

} // namespace lumofw
