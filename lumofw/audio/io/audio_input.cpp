#include "lumofw/audio/io/audio_input.h"

#include "lumofw/audio/path/path.h"
#include "lumofw/base/trace.h"

namespace lumofw {
namespace {

constexpr char tag[] = "LumofwAudio/InputDS";

} // namespace

AudioInput::AudioInput(SoundPort::Opener opener)
    : m_port(std::move(opener), tag)
{}

int AudioInput::create(const LumofwJsonValue *)
{
    // A microphone that is plugged in later is opened when the path is set up again, so that the
    // program need not be started anew.
    m_port.open();
    return LUMOFW_OK;
}

int AudioInput::setFormat(PcmFormat format)
{
    if (!m_port.isOpen()) {
        if (const int status = m_port.open())
            return status;
    }
    const std::size_t size = ringSizeFor(format, pollPeriodMs);
    if (ring() && m_port.hasBuffer(format, size))
        return LUMOFW_OK;
    if (const int status = createRing(size))
        return status;
    return m_port.createBuffer(format, size);
}

int AudioInput::start()
{
    const auto cursor = m_port.cursor();
    if (!cursor)
        return LUMOFW_ERROR_INVALID;
    m_readPosition = *cursor;
    if (const int status = m_port.start())
        return status;
    if (const int status = startChain()) {
        m_port.stop();
        return status;
    }
    lumofw_audio_module_set_timer(this, pollPeriodMs);
    return LUMOFW_OK;
}

bool AudioInput::stop(unsigned flags)
{
    m_port.stop();
    lumofw_audio_module_set_timer(this, 0);
    lumofw_audio_module_stop_output(this, flags);
    return true;
}

void AudioInput::timerTick()
{
    if (!isRunning())
        return;
    if (!fetch())
        lumofw_audio_path_stop(path, LUMOFW_STOP_ERROR | LUMOFW_STOP_ABORT);
    else if (regionLength > 0 && isRunning())
        handOn();
}

/// Moves what was captured into the ring; false when the device fails.
bool AudioInput::fetch()
{
    const auto cursor = m_port.cursor();
    if (!cursor)
        return false;
    const std::size_t available = m_port.distance(m_readPosition, *cursor);
    if (available < m_port.format().bytesIn(pollPeriodMs))
        return true;

    std::size_t written = 0;
    const auto write = [&](const platform::BufferPieces &captured) {
        written = lumofw_ring_write(ring(), this, captured.first, captured.firstSize);
        if (written == captured.firstSize && captured.secondSize > 0)
            written += lumofw_ring_write(ring(), this, captured.second, captured.secondSize);
    };
    if (!m_port.access(m_readPosition, available, write))
        return false;

    // The rest stays in the device's buffer for the next tick.
    if (written < available) {
        LUMOFW_LOG_WARN(tag, "Audio buffer full. %lu bytes not written.",
                        static_cast<unsigned long>(available - written));
    }
    m_readPosition = (m_readPosition + written) % m_port.size();
    return true;
}

} // namespace lumofw
