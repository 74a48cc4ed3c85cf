#pragma once

#include "lumofw/audio/path/module.h"
#include "lumofw/base/file.h"

namespace lumofw {

/// Writes a chain's sound, as raw mono PCM, to the file named by the parameter "audioFile".
class FileOutput : public LumofwAudioModule
{
public:
    static constexpr char className[] = "FileOutput";

    int setParameter(std::string_view name, const LumofwJsonValue *value) override;
    int setFormat(PcmFormat format) override;
    int start() override;
    bool stop(unsigned flags) override;
    void dataAvailable(LumofwRingBuffer *ring) override;

private:
    std::string m_fileName;
    FilePtr m_file;
};

} // namespace lumofw
