#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr std::uint16_t LUMOFW_WAV_PCM = 1;

/// What the header of a WAV file says.
struct LumofwWavHeader
{
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint32_t dataSize = 0; ///< as claimed: the file may be shorter
};

/// Whether the file begins like a WAV file. Its position stays as it is.
bool lumofw_wav_is_wav(std::FILE *file);

/// Reads the header and leaves the file at the first sample, whatever other chunks come before.
/// LUMOFW_ERROR_IO when the file ends before its format and its data were found.
int lumofw_wav_read_header(std::FILE *file, LumofwWavHeader *header);

/// Writes the 44-byte header of a PCM recording, with the sizes that the file has now, and leaves
/// the file at its end. Call it on the empty file and again when the recording is complete; the
/// file must be open for reading too.
int lumofw_wav_write_header(std::FILE *file, unsigned channels, unsigned sampleRate,
                            unsigned bitsPerSample);

namespace lumofw {

/// The bytes from the file's position to its end.
std::uint64_t bytesLeft(std::FILE *file);

} // namespace lumofw
