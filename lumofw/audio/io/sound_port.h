#pragma once

#include "lumofw/audio/path/module.h"

#include <functional>
#include <optional>

namespace lumofw {

/// A module's sound device with its one circular buffer. Functions return status codes, and write
/// the system's reason for a failure to the trace.
class SoundPort
{
public:
    using Opener = std::function<platform::Result<std::unique_ptr<platform::SoundDevice>>()>;

    SoundPort(Opener opener, const char *tag);

    int open();
    bool isOpen() const { return m_device != nullptr; }
    bool hasBuffer(PcmFormat format, std::size_t size) const;
    int createBuffer(PcmFormat format, std::size_t size);
    int start();
    void stop();

    PcmFormat format() const { return m_format; }
    std::size_t size() const { return m_size; }

    /// The bytes from one position of the buffer forward to another.
    std::size_t distance(std::size_t from, std::size_t to) const
    {
        return (to + m_size - from) % m_size;
    }

    /// The cursor, or nothing when the device is gone.
    std::optional<std::size_t> cursor();
    /// Calls `work` with a stretch of the buffer; false when that cannot be had.
    bool access(std::size_t position, std::size_t length,
                const std::function<void(const platform::BufferPieces &)> &work);

private:
    int fail(int status, const char *what, const platform::Error &error) const;

    Opener m_opener;
    const char *m_tag;
    std::unique_ptr<platform::SoundDevice> m_device;
    std::unique_ptr<platform::SoundBuffer> m_buffer;
    PcmFormat m_format;
    std::size_t m_size = 0;
};

} // namespace lumofw
