#include "lumofw/audio/io/wav.h"
#include "lumofw/base/file.h"
#include "lumofw/support/fuzzing.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const lumofw::FilePtr file(fmemopen(const_cast<std::uint8_t *>(data), size, "rb"));
    if (!file)
        return 0;
    const bool isWav = lumofw_wav_is_wav(file.get());
    REQUIRE(std::ftell(file.get()) == 0);

    LumofwWavHeader header;
    if (lumofw_wav_read_header(file.get(), &header) != LUMOFW_OK)
        return 0;
    const auto start = std::size_t(std::ftell(file.get()));
    REQUIRE(isWav && start >= 44 && start + lumofw::bytesLeft(file.get()) == size);
    REQUIRE(std::memcmp(data + start - 8, "data", 4) == 0);
    return 0;
}
