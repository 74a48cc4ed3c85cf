#pragma once

#include "lumofw/audio/io/sound_file.h"
#include "lumofw/audio/io/source_module.h"

#include <map>
#include <variant>

// These may be called from any thread. A module that is no player gives LUMOFW_ERROR_INVALID.

/// Adds or replaces a sound that is a WAV or raw PCM file.
int lumofw_audio_player_add_file(LumofwAudioModule *player, const char *name, const char *path);
/// Adds or replaces a sound in memory. The bytes are not copied: they must outlive the player.
int lumofw_audio_player_add_pcm(LumofwAudioModule *player, const char *name, const void *bytes,
                                std::size_t length);
int lumofw_audio_player_remove(LumofwAudioModule *player, const char *name);

/// Starts the player's path with that sound, in place of any other, and does not wait for its end.
int lumofw_audio_player_play(LumofwAudioModule *player, const char *name, unsigned delayMs);
/// True when a sound was still waiting for its delay, and now will not be played.
bool lumofw_audio_player_cancel_delayed(LumofwAudioModule *player);

namespace lumofw {

/// Feeds a chain with one of its named sounds, as fast as the chain asks for it.
class AudioPlayer : public SourceModule
{
public:
    static constexpr char className[] = "AudioPlayer";

    struct Samples
    {
        const std::uint8_t *bytes;
        std::size_t length;
    };
    using Sound = std::variant<Samples, std::string>; ///< in memory, or a file's name

    void setSound(const std::string &name, Sound sound) { m_sounds[name] = std::move(sound); }
    void removeSound(const std::string &name) { m_sounds.erase(name); }

    int setFormat(PcmFormat format) override;
    int start() override;
    bool stop(unsigned flags) override;
    int command(std::string_view name, const LumofwJsonValue *data, JsonPtr &returnValue) override;
    void timerTick() override;
    void process() override;

private:
    int play(const std::string &name, int delayMs);
    bool select(const Sound &sound);
    bool cancelDelay();
    bool hasSound() const { return !std::holds_alternative<std::monostate>(m_current); }
    bool writeMore();

    std::map<std::string, Sound> m_sounds;
    std::variant<std::monostate, Samples, SoundFile> m_current; ///< what is left to write
};

} // namespace lumofw
