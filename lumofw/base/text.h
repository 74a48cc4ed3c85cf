#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// Tab, line feed, carriage return or space.
bool lumofw_is_space(std::int32_t character);

// Case mapping of the Latin-1 letters; other code points stay as they are.
std::int32_t lumofw_to_lower(std::int32_t codePoint);
std::int32_t lumofw_to_upper(std::int32_t codePoint);

/// The code point at the start of a NUL-terminated text, or -1 for an invalid sequence. `next`
/// receives the position behind the character, or behind the first byte of an invalid one.
std::int32_t lumofw_utf8_decode(const char *text, const char **next);
/// The code point that ends just before `position`: 0 at or before `start`, -1 when invalid.
/// `begin` receives its position.
std::int32_t lumofw_utf8_prev(const char *start, const char *position, const char **begin);

/// Conversion flag: write no terminating NUL, and reserve no room for one.
inline constexpr unsigned LUMOFW_UTF_NO_TERMINATOR = 1;

// Conversions. A negative `length` means NUL-terminated; `targetSize` is in bytes. They write as
// many whole characters as fit into `target` (which may be null) and return the length of the
// whole result in its own units, or -1 for invalid input.
int lumofw_utf8_to_utf16(const char *text, int length, char16_t *target, std::size_t targetSize,
                         unsigned flags);
int lumofw_utf16_to_utf8(const char16_t *text, int length, char *target, std::size_t targetSize,
                         unsigned flags);

namespace lumofw {

/// Consumes the first character of a UTF-8 text that is not empty. An invalid sequence gives -1
/// and costs one byte.
std::int32_t takeCodePoint(std::string_view &text);

bool isValidUtf8(std::string_view text);

constexpr bool isContinuationByte(char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace lumofw
