#pragma once

// The modules of a chain share one ring of bytes. Each owns a region of it; the regions lie back to
// back, the source's holding the newest bytes. Handing bytes on moves a boundary and copies
// nothing.

#include "lumofw/audio/path/module.h"
#include "lumofw/base/memory.h"

#include <vector>

struct LumofwRingBuffer
{
    std::uint8_t *data() { return reinterpret_cast<std::uint8_t *>(storage.data()); }

    std::vector<std::int16_t> storage; ///< of samples, so that modules may read it as such
    std::size_t size = 0;
    std::size_t writePosition = 0;
    std::size_t fill = 0;
    std::uint64_t totalWritten = 0;
};

using LumofwRingFillFunction = void (*)(std::uint8_t *destination, std::size_t length,
                                        void *userData);

/// An empty ring; null for a size of 0 or when memory fails.
LumofwRingBuffer *lumofw_ring_create(std::size_t size);
void lumofw_ring_free(LumofwRingBuffer *ring);
std::size_t lumofw_ring_free_space(const LumofwRingBuffer *ring);

/// Empties the ring and the region of every module of the chain, and tells those modules.
void lumofw_ring_reset(LumofwRingBuffer *ring, LumofwAudioModule *source);

/// Adds as many of `n` bytes to the source's region as fit, and returns their number.
std::size_t lumofw_ring_write(LumofwRingBuffer *ring, LumofwAudioModule *source, const void *bytes,
                              std::size_t n);
/// The same, with the bytes produced in place, in one or two calls.
std::size_t lumofw_ring_write_with(LumofwRingBuffer *ring, LumofwAudioModule *source,
                                   LumofwRingFillFunction fill, void *userData, std::size_t n);

/// Hands the first `n` bytes of the region to the output module, or drops them when there is none.
void lumofw_ring_pass(LumofwRingBuffer *ring, LumofwAudioModule *module, std::size_t n);
/// Drops the first `n` bytes of the region. The modules below must hold nothing.
void lumofw_ring_consume(LumofwRingBuffer *ring, LumofwAudioModule *module, std::size_t n);

platform::BufferPieces lumofw_ring_region(LumofwRingBuffer *ring, const LumofwAudioModule *module);
/// Writes the first `n` bytes of the region to the module's debug file, if it has one.
void lumofw_ring_debug_write(LumofwRingBuffer *ring, const LumofwAudioModule *module,
                             std::size_t n);

/// The size of a ring for the chain that `source` feeds every `periodMs` (0: on demand). It covers
/// the modules' "minBufferSizeMs" and "delayMs" parameters. A `flag` other than 0 gives 0.
std::size_t lumofw_audio_buffer_size(const LumofwAudioModule *source, int flag, unsigned rate,
                                     unsigned channels, unsigned periodMs);

namespace lumofw {

using RingPtr = Handle<LumofwRingBuffer, lumofw_ring_free>;

/// Copies `length` bytes, from `offset` on, out of a stretch that may wrap.
void copyOut(const platform::BufferPieces &pieces, std::size_t offset, std::size_t length,
             std::uint8_t *destination);
/// Writes the first `length` bytes of such a stretch to a file; false when that fails.
bool writeOut(const platform::BufferPieces &pieces, std::size_t length, std::FILE *file);

} // namespace lumofw
