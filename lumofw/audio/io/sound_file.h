#pragma once

#include "lumofw/audio/io/wav.h"
#include "lumofw/audio/path/ring_buffer.h"
#include "lumofw/base/file.h"

namespace lumofw {

/// A file of samples that is being read into a ring: raw PCM, unless its WAV header is read first.
class SoundFile
{
public:
    explicit SoundFile(const std::string &name);

    bool isOpen() const { return m_file != nullptr; }
    bool isWav() const { return lumofw_wav_is_wav(m_file.get()); }
    bool atEnd() const { return m_remaining == 0; }

    /// Narrows the file to its data chunk. After a failure all of it is still there to be read.
    int readHeader(LumofwWavHeader *header);

    /// Adds as much to the source's region as the ring has room for, and returns the byte count.
    std::size_t readInto(LumofwRingBuffer *ring, LumofwAudioModule *source);

private:
    FilePtr m_file;
    std::uint64_t m_remaining = 0;
};

/// Takes the parameter that names the file of a file module; returns a status code.
int setFileNameParameter(std::string_view name, const LumofwJsonValue *value,
                         std::string &fileName);

} // namespace lumofw
