#pragma once

#include "lumofw/audio/io/audio_player.h"
#include "lumofw/audio/path/module_class.h"
#include "lumofw/audio/path/path.h"
#include "lumofw/audio/speech_manager.h"

#include <atomic>
#include <optional>

namespace lumofw {

/// Plays the short sounds that accompany a recording, on a path of its own. It is used from the
/// thread of the speech input path, which waits for the cue path; never the other way round.
class CueOutput
{
public:
    struct Owner
    {
        /// On the owner's thread: a cue is about to sound, or the last one is over.
        std::function<void(bool sounding)> setSounding;
        /// On the cue path's thread, as that starts and ends.
        std::function<void(LumofwPathEvent)> threadEvent;
    };

    explicit CueOutput(Owner owner);

    int setSound(LumofwCue cue, AudioPlayer::Sound sound);
    /// Builds the cue path, if any cue has a sound.
    int open(LumofwAudioPath *ownerPath);
    void close();

    /// Plays a cue in place of any other. One without a sound counts as played at once.
    int trigger(LumofwCue cue, unsigned delayMs = 0);
    /// Plays a cue in place of one that has not begun, or else after the one that is sounding.
    void triggerResult(LumofwCue cue);
    void forgetResult() { m_waitingResult.reset(); }
    /// True when no cue is pending any more.
    bool cancel();
    bool isPending() const { return m_pending.has_value(); }

private:
    static void onPathEvent(LumofwAudioPath *, void *self, LumofwPathEvent event,
                            const LumofwJsonValue *payload);
    int buildPath();
    void complete(LumofwCue cue, bool played);

    Owner m_owner;
    LumofwAudioPath *m_ownerPath = nullptr;
    std::map<LumofwCue, AudioPlayer::Sound> m_sounds;
    std::optional<LumofwCue> m_pending;
    std::optional<LumofwCue> m_waitingResult;
    /// Counts triggers, so that the late news of an earlier cue's end is not taken for this one's.
    std::atomic<unsigned> m_serial{0};

    AudioModulePtr m_player;
    AudioModulePtr m_output;
    AudioPathPtr m_path; ///< last, so that it goes before its modules
};

} // namespace lumofw
