#include "lumofw/audio/io/sound_port.h"

#include "lumofw/base/trace.h"

namespace lumofw {

SoundPort::SoundPort(Opener opener, const char *tag)
    : m_opener(std::move(opener))
    , m_tag(tag)
{}

int SoundPort::open()
{
    auto device = m_opener();
    if (!device)
        return fail(LUMOFW_ERROR_DEVICE, "Opening the sound device", device.error());
    m_device = std::move(*device);
    return LUMOFW_OK;
}

bool SoundPort::hasBuffer(PcmFormat format, std::size_t size) const
{
    return m_buffer && m_format == format && m_size == size;
}

int SoundPort::createBuffer(PcmFormat format, std::size_t size)
{
    m_buffer.reset();
    auto buffer = m_device->createBuffer(format, size);
    if (!buffer)
        return fail(LUMOFW_ERROR_INVALID, "Creating the sound buffer", buffer.error());
    m_buffer = std::move(*buffer);
    m_format = format;
    m_size = size;
    return LUMOFW_OK;
}

int SoundPort::start()
{
    if (!m_buffer)
        return LUMOFW_ERROR_INVALID;
    const auto started = m_buffer->start();
    return started ? LUMOFW_OK
                   : fail(LUMOFW_ERROR_INVALID, "Starting the sound buffer", started.error());
}

void SoundPort::stop()
{
    if (m_buffer)
        m_buffer->stop();
}

std::optional<std::size_t> SoundPort::cursor()
{
    if (!m_buffer)
        return std::nullopt;
    const auto position = m_buffer->cursor();
    if (position)
        return *position;
    LUMOFW_LOG_ERROR(m_tag, "Getting buffer position failed.");
    fail(LUMOFW_ERROR_DEVICE, "The sound device", position.error());
    return std::nullopt;
}

bool SoundPort::access(std::size_t position, std::size_t length,
                       const std::function<void(const platform::BufferPieces &)> &work)
{
    const auto pieces = m_buffer->lock(position, length);
    if (!pieces) {
        LUMOFW_LOG_ERROR(m_tag, "Buffer locking failed (loc %lu, %lu bytes).",
                         static_cast<unsigned long>(position), static_cast<unsigned long>(length));
        return false;
    }
    work(*pieces);
    m_buffer->unlock(*pieces);
    return true;
}

int SoundPort::fail(int status, const char *what, const platform::Error &error) const
{
    LUMOFW_LOG_ERROR(m_tag, "%s failed (%d: %s)", what, error.code, error.text.c_str());
    return status;
}

} // namespace lumofw
