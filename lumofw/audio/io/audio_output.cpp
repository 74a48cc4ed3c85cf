#include "lumofw/audio/io/audio_output.h"

#include "lumofw/audio/io/source_module.h"
#include "lumofw/audio/path/path.h"
#include "lumofw/base/clock.h"
#include "lumofw/base/trace.h"

#include <algorithm>

namespace lumofw {
namespace {

constexpr char tag[] = "LumofwAudio/OutputDS";
constexpr unsigned bufferMs = 1000;
constexpr unsigned prefillMs = 300;
/// The cursor runs ahead of what is heard, so it has to pass the end of the sound by this much.
constexpr unsigned drainMarginMs = 150;
constexpr unsigned stallTimeoutMs = 5000;

} // namespace

AudioOutput::AudioOutput(SoundPort::Opener opener)
    : m_port(std::move(opener), tag)
{}

int AudioOutput::create(const LumofwJsonValue *)
{
    return m_port.open();
}

int AudioOutput::setFormat(PcmFormat format)
{
    const std::size_t size = format.bytesIn(bufferMs);
    return m_port.hasBuffer(format, size) ? LUMOFW_OK : m_port.createBuffer(format, size);
}

int AudioOutput::start()
{
    if (m_playState != PlayState::Idle)
        return LUMOFW_OK;
    const auto cursor = m_port.cursor();
    if (!cursor)
        return LUMOFW_ERROR_INVALID;
    m_cursor = *cursor;
    m_buffered = m_overplayed = 0;
    m_failed = false;
    m_playState = PlayState::Prefilling;
    lumofw_audio_module_set_timer(this, pollPeriodMs);
    return LUMOFW_OK;
}

bool AudioOutput::stop(unsigned flags)
{
    if (flags & LUMOFW_STOP_ABORT) {
        halt();
        return true;
    }
    if (m_playState == PlayState::Prefilling)
        m_failed = m_failed || !beginPlayback();
    m_playState = PlayState::Draining;
    return false;
}

void AudioOutput::timerTick()
{
    if (m_playState == PlayState::Idle)
        return;
    if (m_failed || !feed()) {
        lumofw_audio_path_stop(path, LUMOFW_STOP_ERROR | LUMOFW_STOP_ABORT);
    } else if (isDrained()) {
        halt();
        lumofw_audio_module_finished(this, LUMOFW_STOP_NORMAL);
    }
}

// A failure waits for the next tick: here the source is in the middle of its work.
void AudioOutput::dataAvailable(LumofwRingBuffer *ring)
{
    m_ring = ring;
    if (m_playState != PlayState::Idle && regionLength > 0)
        m_failed = m_failed || !feed();
}

void AudioOutput::streamReset(LumofwRingBuffer *ring)
{
    m_ring = ring;
}

bool AudioOutput::feed()
{
    if (!followCursor() || !writeSound())
        return false;
    if (regionLength == 0 && m_playState != PlayState::Draining)
        lumofw_audio_module_request_process(this);
    if (m_playState != PlayState::Prefilling)
        return writeSilence();
    return m_buffered < m_port.format().bytesIn(prefillMs) || beginPlayback();
}

bool AudioOutput::followCursor()
{
    if (m_playState == PlayState::Prefilling)
        return true;
    const auto cursor = m_port.cursor();
    if (!cursor)
        return false;

    const std::size_t played = m_port.distance(m_cursor, *cursor);
    const std::size_t sound = std::min(played, m_buffered);
    m_cursor = *cursor;
    m_buffered -= sound;
    m_overplayed += played - sound;

    if (played > 0) {
        m_lastProgress = lumofw_tick();
    } else if (lumofw_tick() - m_lastProgress > stallTimeoutMs) {
        LUMOFW_LOG_ERROR(tag, "Playback is stuck.");
        return false;
    }
    return true;
}

bool AudioOutput::writeSound()
{
    std::size_t length = std::min(room(), regionLength);
    length -= length % m_port.format().blockSize();
    if (length == 0)
        return true;

    const platform::BufferPieces sound = lumofw_ring_region(m_ring, this);
    const auto copy = [&sound](const platform::BufferPieces &target) {
        copyOut(sound, 0, target.firstSize, target.first);
        copyOut(sound, target.firstSize, target.secondSize, target.second);
    };
    if (!m_port.access((m_cursor + m_buffered) % m_port.size(), length, copy))
        return false;
    m_buffered += length;
    m_overplayed = 0;
    lumofw_ring_consume(m_ring, this, length);
    return true;
}

/// The buffer loops: what the cursor finds behind the sound must not be old sound.
bool AudioOutput::writeSilence()
{
    const auto clear = [](const platform::BufferPieces &target) {
        std::fill_n(target.first, target.firstSize, 0);
        std::fill_n(target.second, target.secondSize, 0);
    };
    return room() == 0 || m_port.access((m_cursor + m_buffered) % m_port.size(), room(), clear);
}

bool AudioOutput::beginPlayback()
{
    m_playState = PlayState::Playing;
    const bool started = writeSilence() && m_port.start() == LUMOFW_OK;
    m_lastProgress = lumofw_tick();
    return started;
}

/// The block just behind the cursor is left alone: the device may still be at it.
std::size_t AudioOutput::room() const
{
    return m_port.size() - m_port.format().blockSize() - m_buffered;
}

bool AudioOutput::isDrained() const
{
    return m_playState == PlayState::Draining
           && m_overplayed >= m_port.format().bytesIn(drainMarginMs);
}

void AudioOutput::halt()
{
    m_port.stop();
    m_playState = PlayState::Idle;
    lumofw_audio_module_set_timer(this, 0);
}

} // namespace lumofw
