#include "platform/sound.h"

#include "platform/linux/pulse_connection.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr unsigned captureLatencyMs = 25;
constexpr unsigned playbackLatencyMs = 140;
constexpr std::uint32_t serversChoice = std::uint32_t(-1);

void closeStream(pa_stream *stream)
{
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

pa_sample_spec sampleSpec(PcmFormat format)
{
    return {PA_SAMPLE_S16LE, format.rate, std::uint8_t(format.channels)};
}

/// The sound server deals in streams. The circular buffer is ours, and sound moves between the two
/// whenever the cursor is asked for.
class StreamBuffer : public SoundBuffer
{
public:
    StreamBuffer(PulseConnection &connection, PcmFormat format, std::size_t size)
        : m_connection(connection)
        , m_format(format)
        , m_bytes(size)
    {}

    Result<> start() final
    {
        stop();
        Result<> opened = openStream();
        if (!opened)
            stop();
        return opened;
    }

    void stop() final
    {
        m_stream.reset();
        m_connection.dispatch();
    }

    Result<std::size_t> cursor() final
    {
        if (!m_stream)
            return m_cursor;
        m_connection.dispatch();

        // Never so far at once that the cursor could lap its caller: after a stall the server
        // keeps the rest for the next calls.
        std::size_t allowance = m_bytes.size() / 4;
        allowance -= allowance % m_format.blockSize();
        for (;;) {
            if (pa_stream_get_state(m_stream.get()) != PA_STREAM_READY)
                return m_connection.lastError();
            const std::size_t room = std::min(allowance, m_bytes.size() - m_cursor);
            const std::size_t moved = room ? transfer(m_stream.get(), &m_bytes[m_cursor], room) : 0;
            if (moved == 0)
                break;
            m_cursor = (m_cursor + moved) % m_bytes.size();
            allowance -= moved;
        }
        m_connection.dispatch();
        return m_cursor;
    }

    Result<BufferPieces> lock(std::size_t position, std::size_t length) final
    {
        if (position >= m_bytes.size() || length > m_bytes.size())
            return pulseError(PA_ERR_INVALID);
        const std::size_t first = std::min(length, m_bytes.size() - position);
        return BufferPieces{&m_bytes[position], first, m_bytes.data(), length - first};
    }

    void unlock(const BufferPieces &) final {}

private:
    virtual bool attach(pa_stream *stream, PcmFormat format) = 0;

    /// Moves up to `length` bytes from or to the stream, and says how many.
    virtual std::size_t transfer(pa_stream *stream, std::uint8_t *bytes, std::size_t length) = 0;

    Result<> openStream()
    {
        if (Result<> connected = m_connection.connect(); !connected)
            return connected;
        const pa_sample_spec spec = sampleSpec(m_format);
        m_stream.reset(pa_stream_new(m_connection.context(), "Sound", &spec, nullptr));
        if (!m_stream || !attach(m_stream.get(), m_format))
            return m_connection.lastError();

        const auto state = [this] { return pa_stream_get_state(m_stream.get()); };
        Result<> answered = m_connection.waitFor([&] { return state() != PA_STREAM_CREATING; });
        if (answered && state() != PA_STREAM_READY)
            return m_connection.lastError();
        return answered;
    }

    PulseConnection &m_connection;
    PcmFormat m_format;
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_cursor = 0;
    std::unique_ptr<pa_stream, void (*)(pa_stream *)> m_stream{nullptr, closeStream};
};

class CaptureBuffer final : public StreamBuffer
{
public:
    using StreamBuffer::StreamBuffer;

    static const char *defaultDevice(const pa_server_info &server)
    {
        return server.default_source_name;
    }

private:
    bool attach(pa_stream *stream, PcmFormat format) override
    {
        m_taken = 0;
        const pa_buffer_attr sizes{serversChoice, serversChoice, serversChoice, serversChoice,
                                   std::uint32_t(format.bytesIn(captureLatencyMs))};
        return pa_stream_connect_record(stream, nullptr, &sizes, PA_STREAM_ADJUST_LATENCY) == 0;
    }

    std::size_t transfer(pa_stream *stream, std::uint8_t *bytes, std::size_t length) override
    {
        const void *fragment = nullptr;
        std::size_t size = 0;
        if (pa_stream_peek(stream, &fragment, &size) != 0 || size == 0)
            return 0;

        length = std::min(length, size - m_taken);
        if (fragment)
            std::memcpy(bytes, static_cast<const std::uint8_t *>(fragment) + m_taken, length);
        else // a hole in the stream
            std::memset(bytes, 0, length);
        m_taken += length;
        if (m_taken == size) {
            pa_stream_drop(stream);
            m_taken = 0;
        }
        return length;
    }

    std::size_t m_taken = 0; ///< of the stream's first fragment
};

class PlaybackBuffer final : public StreamBuffer
{
public:
    using StreamBuffer::StreamBuffer;

    static const char *defaultDevice(const pa_server_info &server)
    {
        return server.default_sink_name;
    }

private:
    bool attach(pa_stream *stream, PcmFormat format) override
    {
        const pa_buffer_attr sizes{serversChoice, std::uint32_t(format.bytesIn(playbackLatencyMs)),
                                   serversChoice, serversChoice, serversChoice};
        return pa_stream_connect_playback(stream, nullptr, &sizes, PA_STREAM_EARLY_REQUESTS,
                                          nullptr, nullptr)
               == 0;
    }

    std::size_t transfer(pa_stream *stream, std::uint8_t *bytes, std::size_t length) override
    {
        length = std::min(length, pa_stream_writable_size(stream));
        if (length == 0 || pa_stream_write(stream, bytes, length, nullptr, 0, PA_SEEK_RELATIVE))
            return 0;
        return length;
    }
};

template <typename Buffer>
class PulseDevice final : public SoundDevice
{
public:
    static Result<std::unique_ptr<SoundDevice>> open()
    {
        auto device = std::make_unique<PulseDevice>();
        if (const Result<> found = device->find(); !found)
            return found.error();
        return std::unique_ptr<SoundDevice>(std::move(device));
    }

    Result<std::unique_ptr<SoundBuffer>> createBuffer(PcmFormat format, std::size_t size) override
    {
        const pa_sample_spec spec = sampleSpec(format);
        if (format.channels > PA_CHANNELS_MAX || !pa_sample_spec_valid(&spec) || size == 0
            || size % format.blockSize() != 0)
            return pulseError(PA_ERR_INVALID);
        return std::unique_ptr<SoundBuffer>(std::make_unique<Buffer>(m_connection, format, size));
    }

private:
    Result<> find()
    {
        if (Result<> connected = m_connection.connect(); !connected)
            return connected;

        std::optional<bool> exists;
        const auto onInfo = [](pa_context *, const pa_server_info *server, void *answer) {
            *static_cast<std::optional<bool> *>(answer) = server && Buffer::defaultDevice(*server);
        };
        pa_operation *query = pa_context_get_server_info(m_connection.context(), onInfo, &exists);
        if (!query)
            return m_connection.lastError();
        Result<> answered = m_connection.waitFor([&] { return exists.has_value(); });
        pa_operation_cancel(query);
        pa_operation_unref(query);

        if (answered && !*exists)
            return pulseError(PA_ERR_NOENTITY);
        return answered;
    }

    PulseConnection m_connection;
};

} // namespace

Result<std::unique_ptr<SoundDevice>> openCaptureDevice()
{
    return PulseDevice<CaptureBuffer>::open();
}

Result<std::unique_ptr<SoundDevice>> openPlaybackDevice()
{
    return PulseDevice<PlaybackBuffer>::open();
}

} // namespace platform
