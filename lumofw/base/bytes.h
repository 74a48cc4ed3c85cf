#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace lumofw {

/// The next `size` bytes of a file, or nothing when it has fewer. A false size costs no more memory
/// than the file holds.
std::optional<std::string> readBytes(std::FILE *file, std::size_t size);

/// The unsigned number that up to four bytes hold, least significant first.
std::uint32_t fromLittleEndian(std::string_view bytes);

/// The lowest `size` bytes of a number, least significant first.
std::string toLittleEndian(std::uint64_t value, std::size_t size);

} // namespace lumofw
