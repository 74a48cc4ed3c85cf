#include "lumofw/audio/path/frame_reader.h"

#include <algorithm>

namespace {

/// Kept frames never fill more than this much of the ring, or nothing new could come in.
constexpr std::size_t keptPercentAtMost = 80;

// The output module may answer new bytes by stopping the path, and so come back to this reader:
// its counts must be up to date before bytes leave.
void releaseBytes(LumofwFrameReader *reader, std::size_t n, bool drop)
{
    if (!reader->ring)
        return;
    if (drop)
        lumofw_ring_consume(reader->ring, reader->module, n);
    else
        lumofw_ring_pass(reader->ring, reader->module, n);
}

void releaseUnkept(LumofwFrameReader *reader)
{
    if (!reader->ring)
        return;
    const std::size_t limit = reader->ring->size * keptPercentAtMost / 100 / reader->frameSize;
    lumofw_reader_keep_only(reader, std::min(reader->keepCount, limit));
}

} // namespace

int lumofw_reader_init(LumofwFrameReader *reader, LumofwAudioModule *module, std::size_t frameSize,
                       std::size_t keepCount)
{
    if (frameSize == 0 || frameSize % sizeof(std::int16_t) != 0)
        return LUMOFW_ERROR_INVALID;
    return lumofw::statusOf([&] {
        *reader = {nullptr, module, frameSize,
                   std::vector<std::int16_t>(frameSize / sizeof(std::int16_t)), keepCount};
        return LUMOFW_OK;
    });
}

void lumofw_reader_free(LumofwFrameReader *reader)
{
    *reader = {};
}

void lumofw_reader_set_ring(LumofwFrameReader *reader, LumofwRingBuffer *ring)
{
    if (reader->ring != ring)
        reader->readCount = 0;
    reader->ring = ring;
}

void lumofw_reader_attach(LumofwFrameReader *reader, LumofwRingBuffer *ring)
{
    reader->ring = ring;
    lumofw_reader_flush(reader, true);
}

void lumofw_reader_set_keep(LumofwFrameReader *reader, std::size_t keepCount)
{
    reader->keepCount = keepCount;
}

bool lumofw_reader_is_passing(const LumofwFrameReader *reader)
{
    return reader->passing;
}

void lumofw_reader_set_passing(LumofwFrameReader *reader, bool passing)
{
    if (reader->passing == passing)
        return;
    releaseUnkept(reader);
    reader->passing = passing;
    if (!passing)
        lumofw_reader_keep_only(reader, 0);
}

bool lumofw_reader_read(LumofwFrameReader *reader, const std::int16_t **frame)
{
    const std::size_t offset = reader->readCount * reader->frameSize;
    if (!reader->ring || reader->module->regionLength < offset + reader->frameSize)
        return false;

    const platform::BufferPieces region = lumofw_ring_region(reader->ring, reader->module);
    if (offset + reader->frameSize <= region.firstSize) {
        *frame = reinterpret_cast<const std::int16_t *>(region.first + offset);
    } else if (offset >= region.firstSize) {
        *frame = reinterpret_cast<const std::int16_t *>(region.second + offset - region.firstSize);
    } else {
        lumofw::copyOut(region, offset, reader->frameSize,
                        reinterpret_cast<std::uint8_t *>(reader->wrappedFrame.data()));
        *frame = reader->wrappedFrame.data();
    }
    ++reader->readCount;
    return true;
}

void lumofw_reader_release(LumofwFrameReader *reader)
{
    releaseUnkept(reader);
    LumofwAudioModule *source = reader->module->source();
    if (source->isRunning() && reader->readCount * reader->frameSize < reader->module->regionLength)
        lumofw_audio_module_trigger_timer(source);
}

void lumofw_reader_keep_only(LumofwFrameReader *reader, std::size_t count)
{
    if (reader->readCount <= count)
        return;
    const std::size_t leaving = reader->readCount - count;
    reader->readCount = count;
    releaseBytes(reader, leaving * reader->frameSize, !reader->passing);
}

void lumofw_reader_flush(LumofwFrameReader *reader, bool drop)
{
    reader->readCount = 0;
    if (reader->module)
        releaseBytes(reader, reader->module->regionLength, drop);
}
