#include "lumofw/audio/io/audio_player.h"

#include "lumofw/audio/path/path.h"
#include "lumofw/base/trace.h"

#include <algorithm>

namespace lumofw {
namespace {

constexpr char tag[] = "LumofwAudio/Player";

/// Changes the player's sounds: on its path's thread, once it has one.
template <typename Change>
int changeSounds(LumofwAudioModule *module, const char *name, Change change)
{
    auto *player = dynamic_cast<AudioPlayer *>(module);
    if (!player || !name)
        return LUMOFW_ERROR_INVALID;
    const auto work = [&] {
        change(*player);
        return LUMOFW_OK;
    };
    return player->path ? runOnPath(player->path, work) : work();
}

} // namespace

int AudioPlayer::setFormat(PcmFormat format)
{
    return createRing(ringSizeFor(format, 0));
}

int AudioPlayer::start()
{
    if (!hasSound())
        return LUMOFW_ERROR_NOTHING_TO_PLAY;
    if (const int status = startChain())
        return status;
    lumofw_audio_module_request_process(this);
    return LUMOFW_OK;
}

bool AudioPlayer::stop(unsigned flags)
{
    cancelDelay();
    if (!(flags & LUMOFW_STOP_RESTART))
        m_current = {};
    lumofw_audio_module_stop_output(this, flags);
    return true;
}

int AudioPlayer::command(std::string_view name, const LumofwJsonValue *data, JsonPtr &returnValue)
{
    if (name == "start") {
        return play(lumofw_json_object_get_string(data, "name", ""),
                    lumofw_json_object_get_int(data, "delay", 0));
    }
    if (name != "cancelDelayed")
        return LUMOFW_ERROR_INVALID;
    const bool cancelled = cancelDelay();
    if (cancelled)
        m_current = {};
    returnValue.reset(lumofw_json_new_bool(cancelled));
    return LUMOFW_OK;
}

/// The timer serves as the delay before a sound.
void AudioPlayer::timerTick()
{
    if (!lumofw_timer_is_armed(&timer))
        return;
    lumofw_audio_module_set_timer(this, 0);
    lumofw_audio_path_start(path);
    lumofw_audio_module_path_idle(this);
}

void AudioPlayer::process()
{
    if (!isRunning())
        return;
    const bool complete = writeMore();
    if (regionLength > 0)
        handOn();
    if (complete)
        lumofw_audio_module_stop(this, LUMOFW_STOP_NORMAL);
}

int AudioPlayer::play(const std::string &name, int delayMs)
{
    cancelDelay();
    lumofw_audio_path_stop(path, LUMOFW_STOP_ABORT);
    m_current = {};

    const auto sound = m_sounds.find(name);
    if (sound == m_sounds.end() || !select(sound->second))
        return LUMOFW_ERROR_UNKNOWN_SOUND;
    if (delayMs <= 0)
        return lumofw_audio_path_start(path);
    lumofw_audio_module_path_busy(this);
    lumofw_audio_module_set_timer(this, unsigned(delayMs));
    return LUMOFW_OK;
}

bool AudioPlayer::select(const Sound &sound)
{
    if (const auto *samples = std::get_if<Samples>(&sound)) {
        m_current = *samples;
        return true;
    }
    const auto &fileName = std::get<std::string>(sound);
    SoundFile file(fileName);
    if (!file.isOpen()) {
        LUMOFW_LOG_ERROR(tag, "Could not open file '%s' for playback.", fileName.c_str());
        return false;
    }
    if (LumofwWavHeader header; file.readHeader(&header) != LUMOFW_OK) {
        LUMOFW_LOG_VERBOSE(tag, "Wave format not detected '%s' for playback, assuming raw data.",
                           fileName.c_str());
    }
    m_current = std::move(file);
    return true;
}

bool AudioPlayer::cancelDelay()
{
    if (!lumofw_timer_is_armed(&timer))
        return false;
    lumofw_audio_module_set_timer(this, 0);
    lumofw_audio_module_path_idle(this);
    return true;
}

/// Fills the ring from the current sound; true when nothing of it is left.
bool AudioPlayer::writeMore()
{
    if (auto *file = std::get_if<SoundFile>(&m_current)) {
        file->readInto(ring(), this);
        return file->atEnd();
    }
    auto *samples = std::get_if<Samples>(&m_current);
    if (!samples)
        return true;
    if (const std::size_t count = std::min(samples->length, lumofw_ring_free_space(ring()))) {
        lumofw_ring_write(ring(), this, samples->bytes, count);
        *samples = {samples->bytes + count, samples->length - count};
    }
    return samples->length == 0;
}

} // namespace lumofw

using lumofw::AudioPlayer;

int lumofw_audio_player_add_file(LumofwAudioModule *player, const char *name, const char *path)
{
    if (!path)
        return LUMOFW_ERROR_INVALID;
    return lumofw::changeSounds(player, name,
                                [=](AudioPlayer &self) { self.setSound(name, path); });
}

int lumofw_audio_player_add_pcm(LumofwAudioModule *player, const char *name, const void *bytes,
                                std::size_t length)
{
    if (!bytes)
        return LUMOFW_ERROR_INVALID;
    const AudioPlayer::Samples samples{static_cast<const std::uint8_t *>(bytes), length};
    return lumofw::changeSounds(player, name,
                                [=](AudioPlayer &self) { self.setSound(name, samples); });
}

int lumofw_audio_player_remove(LumofwAudioModule *player, const char *name)
{
    return lumofw::changeSounds(player, name, [=](AudioPlayer &self) { self.removeSound(name); });
}

int lumofw_audio_player_play(LumofwAudioModule *player, const char *name, unsigned delayMs)
{
    if (!name)
        return LUMOFW_ERROR_INVALID;
    const lumofw::JsonPtr data(lumofw_json_new_object());
    lumofw_json_object_set_string(data.get(), "name", name);
    if (delayMs > 0)
        lumofw_json_object_set_int(data.get(), "delay", int(delayMs));
    return lumofw_audio_module_send(player, "start", data.get(), nullptr);
}

bool lumofw_audio_player_cancel_delayed(LumofwAudioModule *player)
{
    lumofw::JsonPtr cancelled;
    lumofw_audio_module_send(player, "cancelDelayed", nullptr, &cancelled);
    return lumofw_json_get_bool(cancelled.get(), false);
}
