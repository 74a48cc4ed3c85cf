#include "lumofw/base/text.h"
#include "lumofw/support/fuzzing.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

/// Converts there and back, and there into a target of `room` units. Every buffer has its exact
/// size, so that the sanitizer sees any overrun.
template <typename From, typename To>
void checkConversion(const std::vector<From> &source, std::size_t room,
                     int (*there)(const From *, int, To *, std::size_t, unsigned),
                     int (*back)(const To *, int, From *, std::size_t, unsigned))
{
    const int sourceLength = static_cast<int>(source.size());
    std::vector<To> cut(room);
    const int length = there(source.data(), sourceLength, cut.data(), room * sizeof(To), 0);
    REQUIRE(length == there(source.data(), sourceLength, nullptr, 0, 0));
    REQUIRE(cut.empty() || back(cut.data(), -1, nullptr, 0, 0) >= 0);
    if (length <= 0)
        return;

    std::vector<To> whole(length);
    there(source.data(), sourceLength, whole.data(), whole.size() * sizeof(To),
          LUMOFW_UTF_NO_TERMINATOR);
    std::vector<From> again(source.size());
    REQUIRE(back(whole.data(), length, again.data(), again.size() * sizeof(From),
                 LUMOFW_UTF_NO_TERMINATOR)
            == sourceLength);
    REQUIRE(again == source);
}

void checkStepping(const std::string &text)
{
    for (const char *position = text.c_str(), *next = nullptr; *position; position = next) {
        const std::int32_t codePoint = lumofw_utf8_decode(position, &next);
        const char *begin = nullptr;
        const std::int32_t previous = lumofw_utf8_prev(text.c_str(), next, &begin);
        REQUIRE(next > position && begin >= text.c_str() && begin < next);
        REQUIRE(codePoint < 0 || (previous == codePoint && begin == position));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::size_t room = data[0];
    const std::vector<char> bytes(data + 1, data + size);
    std::vector<char16_t> units(bytes.size() / sizeof(char16_t));
    std::memcpy(units.data(), bytes.data(), units.size() * sizeof(char16_t));

    checkConversion(bytes, room, lumofw_utf8_to_utf16, lumofw_utf16_to_utf8);
    checkConversion(units, room, lumofw_utf16_to_utf8, lumofw_utf8_to_utf16);
    checkStepping({bytes.begin(), bytes.end()});
    return 0;
}
