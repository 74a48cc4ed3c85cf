#pragma once

#include "lumofw/audio/io/sound_file.h"
#include "lumofw/audio/io/source_module.h"

#include <optional>

namespace lumofw {

/// Feeds a chain from the WAV or raw PCM file named by the parameter "audioFile", a ringful a tick,
/// and stops the path at its end.
class FileInput : public SourceModule
{
public:
    static constexpr char className[] = "FileInput";

    int setParameter(std::string_view name, const LumofwJsonValue *value) override;
    int setFormat(PcmFormat format) override;
    int start() override;
    bool stop(unsigned flags) override;
    void timerTick() override;

private:
    int checkHeader(SoundFile &file) const;

    std::string m_fileName;
    PcmFormat m_format;
    std::optional<SoundFile> m_file;
};

} // namespace lumofw
