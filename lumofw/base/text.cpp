#include "lumofw/base/text.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {

constexpr std::int32_t invalid = -1;
constexpr std::int32_t caseDistance = 'a' - 'A';
constexpr std::int32_t highSurrogates = 0xD800;
constexpr std::int32_t lowSurrogates = 0xDC00;
constexpr std::int32_t surrogatesEnd = 0xE000;
constexpr std::int32_t supplementaryPlanes = 0x10000;
constexpr std::int32_t lastCodePoint = 0x10FFFF;
constexpr std::size_t longestSequence = 4;

/// The first code point that needs a UTF-8 sequence of each length.
constexpr std::array<std::int32_t, longestSequence + 1> firstOfLength{0, 0, 0x80, 0x800, 0x10000};

bool isSurrogate(std::int32_t unit)
{
    return unit >= highSurrogates && unit < surrogatesEnd;
}

bool isUpper(std::int32_t codePoint)
{
    constexpr std::int32_t multiplicationSign = 0xD7;
    return (codePoint >= 'A' && codePoint <= 'Z')
           || (codePoint >= 0xC0 && codePoint <= 0xDE && codePoint != multiplicationSign);
}

/// The length of the multi-byte sequence that `lead` starts; 0 when it starts none.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0xC0 || lead >= 0xF8)
        return 0;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

std::int32_t take(std::string_view &text)
{
    return lumofw::takeCodePoint(text);
}

std::int32_t take(std::u16string_view &text)
{
    const std::int32_t high = text.front();
    text.remove_prefix(1);
    if (!isSurrogate(high))
        return high;
    const std::int32_t low = text.empty() ? 0 : text.front();
    if (high >= lowSurrogates || low < lowSurrogates || low >= surrogatesEnd)
        return invalid;
    text.remove_prefix(1);
    return supplementaryPlanes + ((high - highSurrogates) << 10 | (low - lowSurrogates));
}

// Each encode() writes one character and returns the number of its units.

std::size_t encode(std::int32_t codePoint, char16_t *units)
{
    if (codePoint < supplementaryPlanes) {
        units[0] = static_cast<char16_t>(codePoint);
        return 1;
    }
    codePoint -= supplementaryPlanes;
    units[0] = static_cast<char16_t>(highSurrogates + (codePoint >> 10));
    units[1] = static_cast<char16_t>(lowSurrogates + (codePoint & 0x3FF));
    return 2;
}

std::size_t encode(std::int32_t codePoint, char *units)
{
    constexpr std::array<int, longestSequence + 1> leadMarks{0, 0, 0xC0, 0xE0, 0xF0};
    std::size_t length = longestSequence;
    while (codePoint < firstOfLength[length])
        --length;
    for (std::size_t i = length - 1; i > 0; --i, codePoint >>= 6)
        units[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
    units[0] = static_cast<char>(leadMarks[length] | codePoint);
    return length;
}

template <typename From, typename To>
int convert(const From *text, int length, To *target, std::size_t targetSize, unsigned flags)
{
    using Source = std::basic_string_view<From>;
    Source rest = !text ? Source() : length < 0 ? Source(text) : Source(text, length);

    const std::size_t capacity = target ? targetSize / sizeof(To) : 0;
    const bool terminate = capacity > 0 && !(flags & LUMOFW_UTF_NO_TERMINATOR);
    const std::size_t room = terminate ? capacity - 1 : capacity;

    bool valid = text != nullptr;
    std::size_t total = 0;
    std::size_t written = 0;
    while (!rest.empty()) {
        const std::int32_t codePoint = take(rest);
        if (codePoint == invalid) {
            valid = false;
            break;
        }
        To units[longestSequence];
        const std::size_t count = encode(codePoint, units);
        total += count;
        if (total <= room) {
            std::copy_n(units, count, target + written);
            written = total;
        }
    }
    if (terminate || (!valid && written < capacity))
        target[written] = 0;
    return valid && total <= INT_MAX ? static_cast<int>(total) : invalid;
}

} // namespace

std::int32_t lumofw::takeCodePoint(std::string_view &text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const std::size_t length = sequenceLength(lead);
    if (length == 0 || text.size() < length - 1)
        return invalid;
    std::int32_t codePoint = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if (!isContinuationByte(byte))
            return invalid;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    if (codePoint < firstOfLength[length] || codePoint > lastCodePoint || isSurrogate(codePoint))
        return invalid;
    text.remove_prefix(length - 1);
    return codePoint;
}

bool lumofw::isValidUtf8(std::string_view text)
{
    while (!text.empty()) {
        if (takeCodePoint(text) == invalid)
            return false;
    }
    return true;
}

bool lumofw_is_space(std::int32_t character)
{
    return character == '\t' || character == '\n' || character == '\r' || character == ' ';
}

std::int32_t lumofw_to_lower(std::int32_t codePoint)
{
    return isUpper(codePoint) ? codePoint + caseDistance : codePoint;
}

std::int32_t lumofw_to_upper(std::int32_t codePoint)
{
    const bool isLower = codePoint >= 'a' && isUpper(codePoint - caseDistance);
    return isLower ? codePoint - caseDistance : codePoint;
}

std::int32_t lumofw_utf8_decode(const char *text, const char **next)
{
    if (!text)
        return invalid;
    const std::size_t announced = sequenceLength(static_cast<unsigned char>(*text));
    std::size_t available = 1;
    while (available < announced && text[available] != '\0')
        ++available;

    std::string_view sequence(text, available);
    const std::int32_t codePoint = lumofw::takeCodePoint(sequence);
    if (next)
        *next = sequence.data();
    return codePoint;
}

std::int32_t lumofw_utf8_prev(const char *start, const char *position, const char **begin)
{
    if (position <= start) {
        if (begin)
            *begin = start;
        return 0;
    }
    const char *lead = position - 1;
    while (lead > start && position - lead < int{longestSequence}
           && lumofw::isContinuationByte(*lead))
        --lead;

    std::string_view sequence(lead, position - lead);
    const std::int32_t codePoint = lumofw::takeCodePoint(sequence);
    const bool valid = codePoint != invalid && sequence.empty();
    if (begin)
        *begin = valid ? lead : position - 1;
    return valid ? codePoint : invalid;
}

int lumofw_utf8_to_utf16(const char *text, int length, char16_t *target, std::size_t targetSize,
                         unsigned flags)
{
    return convert(text, length, target, targetSize, flags);
}

int lumofw_utf16_to_utf8(const char16_t *text, int length, char *target, std::size_t targetSize,
                         unsigned flags)
{
    return convert(text, length, target, targetSize, flags);
}
