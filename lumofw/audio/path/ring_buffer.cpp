#include "lumofw/audio/path/ring_buffer.h"

#include <algorithm>

using namespace lumofw;
using platform::BufferPieces;

namespace {

constexpr unsigned periodsPerRing = 8;
constexpr unsigned onDemandRingMs = 500;

BufferPieces piecesAt(LumofwRingBuffer *ring, std::size_t position, std::size_t length)
{
    const std::size_t first = std::min(length, ring->size - position);
    return {ring->data() + position, first, ring->data(), length - first};
}

std::size_t regionStart(const LumofwRingBuffer *ring, const LumofwAudioModule *module)
{
    return (module->regionEnd + ring->size - module->regionLength) % ring->size;
}

/// Takes up to `n` bytes off the front of the region and returns their number.
std::size_t shrinkRegion(LumofwRingBuffer *ring, LumofwAudioModule *module, std::size_t n)
{
    n = std::min(n, module->regionLength);
    lumofw_ring_debug_write(ring, module, n);
    module->regionLength -= n;
    module->streamOffset += n;
    return n;
}

unsigned milliseconds(const LumofwAudioModule *module, const char *parameter)
{
    return unsigned(std::max(0, lumofw_json_get_int(module->parameter(parameter).get(), 0)));
}

} // namespace

LumofwRingBuffer *lumofw_ring_create(std::size_t size)
{
    if (size == 0)
        return nullptr;
    try {
        return new LumofwRingBuffer{std::vector<std::int16_t>((size + 1) / 2), size};
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

void lumofw_ring_free(LumofwRingBuffer *ring)
{
    delete ring;
}

std::size_t lumofw_ring_free_space(const LumofwRingBuffer *ring)
{
    return ring->size - ring->fill;
}

void lumofw_ring_reset(LumofwRingBuffer *ring, LumofwAudioModule *source)
{
    ring->writePosition = ring->fill = 0;
    ring->totalWritten = 0;
    for (LumofwAudioModule *module = source; module; module = module->output) {
        module->regionEnd = module->regionLength = 0;
        module->streamOffset = 0;
        module->streamReset(ring);
    }
}

std::size_t lumofw_ring_write(LumofwRingBuffer *ring, LumofwAudioModule *source, const void *bytes,
                              std::size_t n)
{
    const auto copyNext = [](std::uint8_t *destination, std::size_t length, void *cursor) {
        const auto *&next = *static_cast<const std::uint8_t **>(cursor);
        std::copy_n(next, length, destination);
        next += length;
    };
    const auto *next = static_cast<const std::uint8_t *>(bytes);
    return lumofw_ring_write_with(ring, source, copyNext, &next, n);
}

std::size_t lumofw_ring_write_with(LumofwRingBuffer *ring, LumofwAudioModule *source,
                                   LumofwRingFillFunction fill, void *userData, std::size_t n)
{
    if (lumofw_ring_free_space(ring) == 0)
        lumofw_ring_pass(ring, source, 0); // lets the chain make room

    n = std::min(n, lumofw_ring_free_space(ring));
    const BufferPieces room = piecesAt(ring, ring->writePosition, n);
    if (room.firstSize > 0)
        fill(room.first, room.firstSize, userData);
    if (room.secondSize > 0)
        fill(room.second, room.secondSize, userData);

    ring->writePosition = (ring->writePosition + n) % ring->size;
    ring->fill += n;
    ring->totalWritten += n;
    source->regionEnd = ring->writePosition;
    source->regionLength += n;
    return n;
}

void lumofw_ring_pass(LumofwRingBuffer *ring, LumofwAudioModule *module, std::size_t n)
{
    LumofwAudioModule *output = module->output;
    if (!output) {
        lumofw_ring_consume(ring, module, n);
        return;
    }
    output->regionLength += shrinkRegion(ring, module, n);
    output->regionEnd = regionStart(ring, module);
    output->dataAvailable(ring);
}

void lumofw_ring_consume(LumofwRingBuffer *ring, LumofwAudioModule *module, std::size_t n)
{
    ring->fill -= shrinkRegion(ring, module, n);
    for (LumofwAudioModule *below = module->output; below; below = below->output) {
        below->regionEnd = regionStart(ring, below->input);
        below->streamOffset = module->streamOffset;
    }
}

BufferPieces lumofw_ring_region(LumofwRingBuffer *ring, const LumofwAudioModule *module)
{
    return piecesAt(ring, regionStart(ring, module), module->regionLength);
}

void lumofw_ring_debug_write(LumofwRingBuffer *ring, const LumofwAudioModule *module, std::size_t n)
{
    if (module->debugFile)
        writeOut(lumofw_ring_region(ring, module), n, module->debugFile);
}

std::size_t lumofw_audio_buffer_size(const LumofwAudioModule *source, int flag, unsigned rate,
                                     unsigned channels, unsigned periodMs)
{
    if (!source || flag != 0)
        return 0;
    unsigned largest = periodMs > 0 ? periodsPerRing * periodMs : onDemandRingMs;
    unsigned delay = 0;
    for (const LumofwAudioModule *module = source; module; module = module->output) {
        largest = std::max(largest, milliseconds(module, "minBufferSizeMs"));
        delay += milliseconds(module, "delayMs");
    }
    return PcmFormat{rate, channels}.bytesIn(largest + delay);
}

void lumofw::copyOut(const BufferPieces &pieces, std::size_t offset, std::size_t length,
                     std::uint8_t *destination)
{
    const std::size_t skipped = std::min(offset, pieces.firstSize);
    const std::size_t first = std::min(length, pieces.firstSize - skipped);
    destination = std::copy_n(pieces.first + skipped, first, destination);
    std::copy_n(pieces.second + (offset - skipped), length - first, destination);
}

bool lumofw::writeOut(const BufferPieces &pieces, std::size_t length, std::FILE *file)
{
    const std::size_t first = std::min(length, pieces.firstSize);
    const std::size_t second = std::min(length - first, pieces.secondSize);
    return std::fwrite(pieces.first, 1, first, file) == first
           && std::fwrite(pieces.second, 1, second, file) == second;
}
