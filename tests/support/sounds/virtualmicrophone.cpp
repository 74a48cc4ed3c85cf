#include "support/sounds/virtualmicrophone.h"

#include "platform/sound.h"

#include <algorithm>

namespace sounds {
namespace {

VirtualMicrophone *latest = nullptr;
const platform::Error unplugged{1, "no such device"};

} // namespace

class VirtualMicrophone::Buffer : public platform::SoundBuffer
{
public:
    Buffer(VirtualMicrophone &microphone, std::size_t size)
        : m_microphone(microphone)
        , m_ring(size / sampleSize)
    {}

    platform::Result<> start() override
    {
        const std::lock_guard lock(m_microphone.m_mutex);
        m_microphone.m_capturing = true;
        m_lastRead = m_cursor;
        return {};
    }

    void stop() override
    {
        const std::lock_guard lock(m_microphone.m_mutex);
        m_microphone.m_capturing = false;
    }

    platform::Result<std::size_t> cursor() override
    {
        if (!m_microphone.isPlugged())
            return unplugged;
        const std::size_t unread = (m_cursor + m_ring.size() - m_lastRead) % m_ring.size();
        const std::size_t room = std::min(m_ring.size() - 1 - unread, m_ring.size() * 2 / 5);
        for (const std::int16_t sample : m_microphone.take(room)) {
            m_ring[m_cursor] = sample;
            m_cursor = (m_cursor + 1) % m_ring.size();
        }
        return m_cursor * sampleSize;
    }

    platform::Result<platform::BufferPieces> lock(std::size_t position, std::size_t length) override
    {
        m_lastRead = position / sampleSize;
        auto *bytes = reinterpret_cast<std::uint8_t *>(m_ring.data());
        const std::size_t first = std::min(length, m_ring.size() * sampleSize - position);
        return platform::BufferPieces{bytes + position, first, bytes, length - first};
    }

    void unlock(const platform::BufferPieces &) override {}

private:
    static constexpr std::size_t sampleSize = sizeof(std::int16_t);

    VirtualMicrophone &m_microphone;
    Samples m_ring;
    std::size_t m_cursor = 0;
    std::size_t m_lastRead = 0;
};

VirtualMicrophone::VirtualMicrophone()
{
    latest = this;
}

VirtualMicrophone::~VirtualMicrophone()
{
    if (latest == this)
        latest = nullptr;
}

void VirtualMicrophone::play(Samples samples, Pace pace)
{
    const std::lock_guard lock(m_mutex);
    m_samples = std::move(samples);
    m_taken = 0;
    m_emptyPolls = 0;
    m_pace = pace;
    m_began = std::chrono::steady_clock::now();
}

bool VirtualMicrophone::hasPlayed() const
{
    const std::lock_guard lock(m_mutex);
    return m_emptyPolls >= 2;
}

bool VirtualMicrophone::isCapturing() const
{
    const std::lock_guard lock(m_mutex);
    return m_capturing;
}

void VirtualMicrophone::setPlugged(bool plugged)
{
    const std::lock_guard lock(m_mutex);
    m_plugged = plugged;
}

bool VirtualMicrophone::isPlugged() const
{
    const std::lock_guard lock(m_mutex);
    return m_plugged;
}

Samples VirtualMicrophone::take(std::size_t room)
{
    const std::lock_guard lock(m_mutex);
    std::size_t due = m_samples.size();
    if (m_pace == Pace::RealTime) {
        const std::chrono::duration<double> played = std::chrono::steady_clock::now() - m_began;
        due = std::min(due, std::size_t(played.count() * rate));
        if (!m_capturing)
            m_taken = due;
    }
    if (!m_capturing)
        return {};
    m_emptyPolls += m_taken == m_samples.size();
    const auto first = m_samples.begin() + std::ptrdiff_t(m_taken);
    m_taken = std::min(due, m_taken + room);
    return {first, m_samples.begin() + std::ptrdiff_t(m_taken)};
}

} // namespace sounds

platform::Result<std::unique_ptr<platform::SoundDevice>> platform::openCaptureDevice()
{
    struct Device : SoundDevice
    {
        Result<std::unique_ptr<SoundBuffer>> createBuffer(PcmFormat, std::size_t size) override
        {
            return std::unique_ptr<SoundBuffer>(
                std::make_unique<sounds::VirtualMicrophone::Buffer>(microphone, size));
        }

        sounds::VirtualMicrophone &microphone = *sounds::latest;
    };
    if (!sounds::latest || !sounds::latest->isPlugged())
        return sounds::unplugged;
    return std::unique_ptr<SoundDevice>(std::make_unique<Device>());
}

platform::Result<std::unique_ptr<platform::SoundDevice>> platform::openPlaybackDevice()
{
    return sounds::unplugged;
}
