#pragma once

// Capture and playback of 16-bit PCM through circular buffers that the caller polls. No object
// here calls back or locks: use each from one thread at a time.

#include "platform/result.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

struct PcmFormat
{
    unsigned rate = 0; ///< Hz
    unsigned channels = 0;

    /// The bytes of one sample of every channel.
    std::size_t blockSize() const { return channels * sizeof(std::int16_t); }
    std::size_t bytesIn(unsigned milliseconds) const
    {
        return std::size_t(std::uint64_t(rate) * milliseconds / 1000) * blockSize();
    }
    bool operator==(const PcmFormat &other) const
    {
        return rate == other.rate && channels == other.channels;
    }
};

/// A stretch of a circular buffer. The second piece is empty unless the stretch wraps.
struct BufferPieces
{
    std::uint8_t *first = nullptr;
    std::size_t firstSize = 0;
    std::uint8_t *second = nullptr;
    std::size_t secondSize = 0;
};

/// A circular buffer through which a device runs, round and round, from start() to stop().
/// Positions and lengths count bytes.
class SoundBuffer
{
public:
    virtual ~SoundBuffer() = default;

    /// Sets off from the cursor.
    virtual Result<> start() = 0;
    virtual void stop() = 0;

    /// The position up to which the device has captured, or played. Ask at least every 100 ms
    /// while the buffer runs; the call fails once the device is gone.
    virtual Result<std::size_t> cursor() = 0;

    /// Opens a stretch for reading or writing, until unlock().
    virtual Result<BufferPieces> lock(std::size_t position, std::size_t length) = 0;
    virtual void unlock(const BufferPieces &pieces) = 0;
};

class SoundDevice
{
public:
    virtual ~SoundDevice() = default;

    /// A silent buffer of `size` bytes, a multiple of the block size. It must not outlive the
    /// device.
    virtual Result<std::unique_ptr<SoundBuffer>> createBuffer(PcmFormat format,
                                                              std::size_t size) = 0;
};

/// The default microphone.
Result<std::unique_ptr<SoundDevice>> openCaptureDevice();

/// The default loudspeaker. It is heard whichever window has the focus.
Result<std::unique_ptr<SoundDevice>> openPlaybackDevice();

} // namespace platform
