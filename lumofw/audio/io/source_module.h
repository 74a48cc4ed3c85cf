#pragma once

#include "lumofw/audio/path/ring_buffer.h"

namespace lumofw {

/// How often a module polls its device or file.
inline constexpr unsigned pollPeriodMs = 50;

/// The first module of a chain. It owns the chain's ring.
class SourceModule : public LumofwAudioModule
{
protected:
    std::size_t ringSizeFor(PcmFormat format, unsigned periodMs) const
    {
        return lumofw_audio_buffer_size(this, 0, format.rate, format.channels, periodMs);
    }

    int createRing(std::size_t size)
    {
        m_ring.reset(lumofw_ring_create(size));
        if (m_ring)
            return LUMOFW_OK;
        return size == 0 ? LUMOFW_ERROR_INVALID : LUMOFW_ERROR_NO_MEMORY;
    }

    /// Empties the ring and starts the modules below.
    int startChain()
    {
        if (!m_ring)
            return LUMOFW_ERROR_INVALID;
        lumofw_ring_reset(ring(), this);
        return lumofw_audio_module_start_output(this);
    }

    /// Hands on all that was written. The chain may answer by stopping this module.
    void handOn() { lumofw_ring_pass(ring(), this, regionLength); }

    LumofwRingBuffer *ring() const { return m_ring.get(); }

private:
    RingPtr m_ring;
};

} // namespace lumofw
