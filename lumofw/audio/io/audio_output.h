#pragma once

#include "lumofw/audio/io/sound_port.h"

namespace lumofw {

/// Plays a chain's sound on the default loudspeaker.
class AudioOutput : public LumofwAudioModule
{
public:
    static constexpr char className[] = "AudioOutput";

    explicit AudioOutput(SoundPort::Opener opener = platform::openPlaybackDevice);

    int create(const LumofwJsonValue *argument) override;
    int setFormat(PcmFormat format) override;
    int start() override;
    bool stop(unsigned flags) override;
    void timerTick() override;
    void dataAvailable(LumofwRingBuffer *ring) override;
    void streamReset(LumofwRingBuffer *ring) override;

private:
    enum class PlayState { Idle, Prefilling, Playing, Draining };

    // Each of these returns false when the device fails.
    bool feed();
    bool followCursor();
    bool writeSound();
    bool writeSilence();
    bool beginPlayback();

    std::size_t room() const;
    bool isDrained() const;
    void halt();

    SoundPort m_port;
    LumofwRingBuffer *m_ring = nullptr;
    PlayState m_playState = PlayState::Idle;
    bool m_failed = false;
    std::size_t m_cursor = 0;
    std::size_t m_buffered = 0;       ///< bytes of sound ahead of the cursor
    std::size_t m_overplayed = 0;     ///< bytes by which the cursor has passed the last sound
    std::uint64_t m_lastProgress = 0; ///< when the cursor last moved
};

} // namespace lumofw
