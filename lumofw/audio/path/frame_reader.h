#pragma once

#include "lumofw/audio/path/ring_buffer.h"

/// Reads a module's region frame by frame. Frames stay in the region until they are released: then
/// they are handed on while the reader is passing, and dropped otherwise.
struct LumofwFrameReader
{
    LumofwRingBuffer *ring = nullptr;
    LumofwAudioModule *module = nullptr;
    std::size_t frameSize = 0;
    std::vector<std::int16_t> wrappedFrame;
    std::size_t keepCount = 0; ///< read frames that a release holds back
    std::size_t readCount = 0;
    bool passing = true;
};

int lumofw_reader_init(LumofwFrameReader *reader, LumofwAudioModule *module, std::size_t frameSize,
                       std::size_t keepCount);
void lumofw_reader_free(LumofwFrameReader *reader);

void lumofw_reader_set_ring(LumofwFrameReader *reader, LumofwRingBuffer *ring);
/// Sets the ring and drops whatever the region holds.
void lumofw_reader_attach(LumofwFrameReader *reader, LumofwRingBuffer *ring);

/// However many frames are asked for, enough of the ring stays free for the source to go on.
void lumofw_reader_set_keep(LumofwFrameReader *reader, std::size_t keepCount);
bool lumofw_reader_is_passing(const LumofwFrameReader *reader);
/// When passing begins, the kept frames are the look-back that is handed on first. When it ends,
/// they are dropped.
void lumofw_reader_set_passing(LumofwFrameReader *reader, bool passing);

/// The next whole frame, if there is one. It is valid until the next read or write of the ring.
bool lumofw_reader_read(LumofwFrameReader *reader, const std::int16_t **frame);
/// Releases all but the kept frames after a batch, and hurries the source if bytes are left unread.
void lumofw_reader_release(LumofwFrameReader *reader);
/// Releases all but the last `count` read frames.
void lumofw_reader_keep_only(LumofwFrameReader *reader, std::size_t count);
/// Releases the whole region, read or not.
void lumofw_reader_flush(LumofwFrameReader *reader, bool drop);
