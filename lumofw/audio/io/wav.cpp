#include "lumofw/audio/io/wav.h"

#include "lumofw/base/bytes.h"
#include "lumofw/base/status.h"

#include <string>
#include <string_view>

using lumofw::readBytes;
using lumofw::toLittleEndian;

namespace {

constexpr std::size_t riffHeadSize = 12;
constexpr std::size_t chunkHeadSize = 8;
constexpr std::uint32_t formatSize = 16;
constexpr std::uint32_t headerSize = 44;

template <typename Number>
Number numberAt(std::string_view bytes, std::size_t offset)
{
    return Number(lumofw::fromLittleEndian(bytes.substr(offset, sizeof(Number))));
}

bool readRiffHead(std::FILE *file)
{
    std::rewind(file);
    const auto head = readBytes(file, riffHeadSize);
    return head && head->compare(0, 4, "RIFF") == 0 && head->compare(8, 4, "WAVE") == 0;
}

bool readFormat(std::FILE *file, LumofwWavHeader *header)
{
    const auto fields = readBytes(file, formatSize);
    if (!fields)
        return false;
    header->format = numberAt<std::uint16_t>(*fields, 0);
    header->channels = numberAt<std::uint16_t>(*fields, 2);
    header->sampleRate = numberAt<std::uint32_t>(*fields, 4);
    header->bitsPerSample = numberAt<std::uint16_t>(*fields, 14);
    return true;
}

bool skip(std::FILE *file, std::uint64_t count)
{
    return count <= lumofw::bytesLeft(file) && std::fseek(file, long(count), SEEK_CUR) == 0;
}

} // namespace

std::uint64_t lumofw::bytesLeft(std::FILE *file)
{
    const long position = std::ftell(file);
    std::fseek(file, 0, SEEK_END);
    const long end = std::ftell(file);
    std::fseek(file, position, SEEK_SET);
    return position >= 0 && end > position ? std::uint64_t(end - position) : 0;
}

bool lumofw_wav_is_wav(std::FILE *file)
{
    const long position = std::ftell(file);
    const bool isWav = readRiffHead(file);
    std::fseek(file, position, SEEK_SET);
    return isWav;
}

int lumofw_wav_read_header(std::FILE *file, LumofwWavHeader *header)
{
    if (!readRiffHead(file))
        return LUMOFW_ERROR_IO;

    bool hasFormat = false;
    while (const auto chunk = readBytes(file, chunkHeadSize)) {
        const std::string tag = chunk->substr(0, 4);
        const auto size = numberAt<std::uint32_t>(*chunk, 4);
        if (tag == "data") {
            header->dataSize = size;
            return hasFormat ? LUMOFW_OK : LUMOFW_ERROR_IO;
        }
        std::uint64_t rest = std::uint64_t(size) + size % 2; // chunks are padded to even sizes
        if (tag == "fmt ") {
            if (size < formatSize || !readFormat(file, header))
                break;
            hasFormat = true;
            rest -= formatSize;
        }
        if (!skip(file, rest))
            break;
    }
    return LUMOFW_ERROR_IO;
}

int lumofw_wav_write_header(std::FILE *file, unsigned channels, unsigned sampleRate,
                            unsigned bitsPerSample)
{
    std::rewind(file);
    const std::uint64_t fileSize = lumofw::bytesLeft(file);
    if (fileSize > 0) {
        if (!lumofw_wav_is_wav(file))
            return LUMOFW_ERROR_INVALID;
        // Over a header of another length, ours would turn chunks into sound or sound into header.
        LumofwWavHeader old;
        if (lumofw_wav_read_header(file, &old) != LUMOFW_OK || std::ftell(file) != headerSize)
            return LUMOFW_ERROR_IO;
        std::rewind(file);
    }

    const std::uint64_t dataSize = fileSize > 0 ? fileSize - headerSize : 0;
    const unsigned blockSize = channels * bitsPerSample / 8;
    const std::string header =
        "RIFF" + toLittleEndian(dataSize + headerSize - chunkHeadSize, 4) + "WAVEfmt "
        + toLittleEndian(formatSize, 4) + toLittleEndian(LUMOFW_WAV_PCM, 2)
        + toLittleEndian(channels, 2) + toLittleEndian(sampleRate, 4)
        + toLittleEndian(sampleRate * blockSize, 4) + toLittleEndian(blockSize, 2)
        + toLittleEndian(bitsPerSample, 2) + "data" + toLittleEndian(dataSize, 4);
    const bool written = std::fwrite(header.data(), 1, header.size(), file) == header.size()
                         && std::fflush(file) == 0 && std::fseek(file, 0, SEEK_END) == 0;
    return written ? LUMOFW_OK : LUMOFW_ERROR_IO;
}
