#include "lumofw/base/bytes.h"

#include <algorithm>

namespace lumofw {

std::optional<std::string> readBytes(std::FILE *file, std::size_t size)
{
    constexpr std::size_t pieceSize = 64 * 1024;
    std::string bytes;
    while (bytes.size() < size) {
        const std::size_t start = bytes.size();
        const std::size_t count = std::min(size - start, pieceSize);
        bytes.resize(start + count);
        if (std::fread(bytes.data() + start, 1, count, file) != count)
            return std::nullopt;
    }
    return bytes;
}

std::uint32_t fromLittleEndian(std::string_view bytes)
{
    std::uint32_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        number = number << 8 | static_cast<unsigned char>(*byte);
    return number;
}

std::string toLittleEndian(std::uint64_t value, std::size_t size)
{
    std::string bytes;
    for (; bytes.size() < size; value >>= 8)
        bytes += char(value & 0xff);
    return bytes;
}

} // namespace lumofw
