#pragma once

#include "lumofw/audio/io/sound_port.h"
#include "lumofw/audio/io/source_module.h"

namespace lumofw {

/// Feeds a chain from the default microphone.
class AudioInput : public SourceModule
{
public:
    static constexpr char className[] = "AudioInput";

    explicit AudioInput(SoundPort::Opener opener = platform::openCaptureDevice);

    int create(const LumofwJsonValue *argument) override;
    int setFormat(PcmFormat format) override;
    int start() override;
    bool stop(unsigned flags) override;
    void timerTick() override;

private:
    bool fetch();

    SoundPort m_port;
    std::size_t m_readPosition = 0;
};

} // namespace lumofw
