#include "lumofw/audio/io/sound_file.h"

#include <algorithm>

namespace lumofw {

SoundFile::SoundFile(const std::string &name)
    : m_file(lumofw_fopen(name.c_str(), "rb"))
{
    // A folder opens on some systems, but cannot be read.
    if (m_file && std::fgetc(m_file.get()) == EOF && std::ferror(m_file.get()))
        m_file.reset();
    if (m_file) {
        std::rewind(m_file.get());
        m_remaining = bytesLeft(m_file.get());
    }
}

int SoundFile::readHeader(LumofwWavHeader *header)
{
    const int status = lumofw_wav_read_header(m_file.get(), header);
    if (status == LUMOFW_OK)
        m_remaining = std::min<std::uint64_t>(header->dataSize, bytesLeft(m_file.get()));
    else
        std::rewind(m_file.get());
    return status;
}

std::size_t SoundFile::readInto(LumofwRingBuffer *ring, LumofwAudioModule *source)
{
    const auto read = [](std::uint8_t *destination, std::size_t length, void *file) {
        const std::size_t count =
            std::fread(destination, 1, length, static_cast<std::FILE *>(file));
        std::fill(destination + count, destination + length, 0); // the file was cut meanwhile
    };
    // Never on a full ring: making room runs the chain, which may stop and close this file.
    const auto wanted = std::min<std::uint64_t>(m_remaining, lumofw_ring_free_space(ring));
    if (wanted == 0)
        return 0;
    m_remaining -= wanted;
    return lumofw_ring_write_with(ring, source, read, m_file.get(), std::size_t(wanted));
}

int setFileNameParameter(std::string_view name, const LumofwJsonValue *value, std::string &fileName)
{
    if (name != "audioFile" && name != "debugAudioFile")
        return LUMOFW_ERROR_UNSUPPORTED;
    fileName = lumofw_json_get_string(value, "");
    return LUMOFW_OK;
}

} // namespace lumofw
