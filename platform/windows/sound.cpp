#include "platform/sound.h"

#include "platform/windows/com_object.h"

#include <mmsystem.h>

#include <dsound.h>

#include <algorithm>

namespace platform {
namespace {

WAVEFORMATEX waveFormatOf(PcmFormat format)
{
    WAVEFORMATEX wave{};
    wave.wFormatTag = WAVE_FORMAT_PCM;
    wave.nChannels = WORD(format.channels);
    wave.nSamplesPerSec = format.rate;
    wave.wBitsPerSample = 16;
    wave.nBlockAlign = WORD(format.blockSize());
    wave.nAvgBytesPerSec = wave.nSamplesPerSec * wave.nBlockAlign;
    return wave;
}

/// What the two kinds of DirectSound buffer, which share no interface, do alike.
template <typename Interface>
class DirectSoundBuffer : public SoundBuffer
{
public:
    explicit DirectSoundBuffer(ComPtr<Interface> buffer)
        : m_buffer(std::move(buffer))
    {}

    void stop() override { m_buffer->Stop(); }

    Result<BufferPieces> lock(std::size_t position, std::size_t length) override
    {
        if (length == 0) // DirectSound takes that for an error.
            return BufferPieces{};

        void *pieces[2] = {};
        DWORD sizes[2] = {};
        const HRESULT status = m_buffer->Lock(DWORD(position), DWORD(length), &pieces[0], &sizes[0],
                                              &pieces[1], &sizes[1], 0);
        if (FAILED(status))
            return systemError(status);
        return BufferPieces{static_cast<std::uint8_t *>(pieces[0]), sizes[0],
                            static_cast<std::uint8_t *>(pieces[1]), sizes[1]};
    }

    void unlock(const BufferPieces &pieces) override
    {
        if (pieces.first)
            m_buffer->Unlock(pieces.first, DWORD(pieces.firstSize), pieces.second,
                             DWORD(pieces.secondSize));
    }

protected:
    const ComPtr<Interface> m_buffer;
};

class CaptureBuffer final : public DirectSoundBuffer<IDirectSoundCaptureBuffer8>
{
public:
    using DirectSoundBuffer::DirectSoundBuffer;

    Result<> start() override { return checkedCom(m_buffer->Start(DSCBSTART_LOOPING)); }

    Result<std::size_t> cursor() override
    {
        DWORD readable = 0;
        if (const HRESULT status = m_buffer->GetCurrentPosition(nullptr, &readable); FAILED(status))
            return systemError(status);
        return std::size_t(readable);
    }
};

class PlaybackBuffer final : public DirectSoundBuffer<IDirectSoundBuffer>
{
public:
    using DirectSoundBuffer::DirectSoundBuffer;

    Result<> start() override { return checkedCom(m_buffer->Play(0, 0, DSBPLAY_LOOPING)); }

    Result<std::size_t> cursor() override
    {
        DWORD played = 0;
        if (const HRESULT status = m_buffer->GetCurrentPosition(&played, nullptr); FAILED(status))
            return systemError(status);
        return std::size_t(played);
    }
};

/// DirectSound promises nothing about the content of a new buffer.
std::unique_ptr<SoundBuffer> silenced(std::unique_ptr<SoundBuffer> buffer, std::size_t size)
{
    if (const Result<BufferPieces> whole = buffer->lock(0, size)) {
        std::fill_n(whole->first, whole->firstSize, 0);
        buffer->unlock(*whole);
    }
    return buffer;
}

class CaptureDevice final : public SoundDevice
{
public:
    HRESULT open() { return DirectSoundCaptureCreate8(nullptr, m_device.GetAddressOf(), nullptr); }

    Result<std::unique_ptr<SoundBuffer>> createBuffer(PcmFormat format, std::size_t size) override
    {
        WAVEFORMATEX wave = waveFormatOf(format);
        DSCBUFFERDESC description{};
        description.dwSize = sizeof description;
        description.dwBufferBytes = DWORD(size);
        description.lpwfxFormat = &wave;

        ComPtr<IDirectSoundCaptureBuffer> created;
        ComPtr<IDirectSoundCaptureBuffer8> buffer;
        HRESULT status =
            m_device->CreateCaptureBuffer(&description, created.GetAddressOf(), nullptr);
        if (SUCCEEDED(status))
            status = created->QueryInterface(IID_IDirectSoundCaptureBuffer8,
                                             reinterpret_cast<void **>(buffer.GetAddressOf()));
        if (FAILED(status))
            return systemError(status);
        return silenced(std::make_unique<CaptureBuffer>(std::move(buffer)), size);
    }

private:
    ComPtr<IDirectSoundCapture> m_device;
};

class PlaybackDevice final : public SoundDevice
{
public:
    HRESULT open()
    {
        const HRESULT status = DirectSoundCreate8(nullptr, m_device.GetAddressOf(), nullptr);
        return FAILED(status) ? status
                              : m_device->SetCooperativeLevel(GetDesktopWindow(), DSSCL_PRIORITY);
    }

    Result<std::unique_ptr<SoundBuffer>> createBuffer(PcmFormat format, std::size_t size) override
    {
        WAVEFORMATEX wave = waveFormatOf(format);
        DSBUFFERDESC description{};
        description.dwSize = sizeof description;
        description.dwFlags = DSBCAPS_GLOBALFOCUS | DSBCAPS_GETCURRENTPOSITION2;
        description.dwBufferBytes = DWORD(size);
        description.lpwfxFormat = &wave;

        ComPtr<IDirectSoundBuffer> buffer;
        const HRESULT status =
            m_device->CreateSoundBuffer(&description, buffer.GetAddressOf(), nullptr);
        if (FAILED(status))
            return systemError(status);
        return silenced(std::make_unique<PlaybackBuffer>(std::move(buffer)), size);
    }

private:
    ComPtr<IDirectSound8> m_device;
};

template <typename Device>
Result<std::unique_ptr<SoundDevice>> openDevice()
{
    auto device = std::make_unique<Device>();
    if (const HRESULT status = device->open(); FAILED(status))
        return systemError(status);
    return {std::move(device)};
}

} // namespace

Result<std::unique_ptr<SoundDevice>> openCaptureDevice()
{
    return openDevice<CaptureDevice>();
}

Result<std::unique_ptr<SoundDevice>> openPlaybackDevice()
{
    return openDevice<PlaybackDevice>();
}

} // namespace platform
