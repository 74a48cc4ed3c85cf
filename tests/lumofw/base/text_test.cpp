#include "lumofw/base/text.h"
#include "lumofw/base/utf8_string.h"

#include <gmock/gmock.h>

using lumofw::StringPtr;

namespace {

std::string textOf(const StringPtr &string)
{
    return lumofw_string_text(string.get());
}

TEST(Text, MapsTheCaseOfLatin1LettersOnly)
{
    for (const auto &[upper, lower] : {std::pair{65, 97}, {90, 122}, {192, 224}, {222, 254}}) {
        EXPECT_EQ(lumofw_to_lower(upper), lower);
        EXPECT_EQ(lumofw_to_upper(lower), upper);
    }
    for (const int unchanged : {-1, 64, 91, 96, 123, 191, 215, 223, 247, 255, 0x160, 0x161}) {
        EXPECT_EQ(lumofw_to_lower(unchanged), unchanged);
        EXPECT_EQ(lumofw_to_upper(unchanged), unchanged);
    }
}

TEST(Utf8, DecodesForwardsAndBackwards)
{
    const std::pair<std::string, int> cases[] = {
        {"\x7F", 0x7F},
        {"\xC2\x80", 0x80},
        {"\xE0\xA0\x80", 0x800},
        {"\xED\x9F\xBF", 0xD7FF},
        {"\xEE\x80\x80", 0xE000},
        {"\xF0\x90\x80\x80", 0x10000},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF},
        {"\x80", -1},
        {"\xF8\x88\x80\x80\x80", -1},
        {"\xC0\x80", -1},
        {"\xE0\x9F\xBF", -1},
        {"\xED\xA0\x80", -1},
        {"\xF0\x8F\xBF\xBF", -1},
        {"\xE2\x82", -1},
        {"\xF4\x90\x80\x80", -1},
        {"\xC3\xC3", -1},
    };
    for (const auto &[sequence, codePoint] : cases) {
        SCOPED_TRACE(testing::PrintToString(sequence));
        const std::string text = "ä" + sequence;
        const char *start = text.c_str() + 2;
        const char *end = text.c_str() + text.size();
        const char *next = nullptr;
        const char *begin = nullptr;
        EXPECT_EQ(lumofw_utf8_decode(start, &next), codePoint);
        EXPECT_EQ(lumofw_utf8_prev(text.c_str(), end, &begin), codePoint);
        EXPECT_TRUE(codePoint < 0 || (next == end && begin == start));
    }
    const char *euro = "€";
    EXPECT_EQ(lumofw_utf8_prev(euro, euro, nullptr), 0);
    EXPECT_EQ(lumofw_utf8_prev(euro + 1, euro + 3, nullptr), -1);
}

TEST(Utf8, ConvertsToUtf16AsFarAsWholeCharactersFit)
{
    using namespace std::string_literals;
    const struct
    {
        const char *text;
        int length;
        std::size_t units;
        unsigned flags;
        int result;
        std::u16string target;
    } cases[] = {
        {"ä😀b", -1, 5, 0, 4, u"ä😀b\0"s},
        {"ä😀b", -1, 4, 0, 4, u"ä😀\0."s},
        {"ä😀b", -1, 4, LUMOFW_UTF_NO_TERMINATOR, 4, u"ä😀b."s},
        {"ä😀b", -1, 3, 0, 4, u"ä\0..."s},
        {"ä😀b", -1, 0, 0, 4, u"....."s},
        {"a\0b", 3, 5, 0, 3, u"a\0b\0."s},
        {"ä😀b", 4, 5, 0, -1, u"ä\0..."s},
        {"a\xFF", -1, 5, LUMOFW_UTF_NO_TERMINATOR, -1, u"a\0..."s},
    };
    for (const auto &[text, length, units, flags, result, expected] : cases) {
        std::u16string target = u".....";
        EXPECT_EQ(lumofw_utf8_to_utf16(text, length, target.data(), units * 2, flags), result);
        EXPECT_EQ(target, expected);
        EXPECT_EQ(lumofw_utf8_to_utf16(text, length, nullptr, 0, flags), result);
    }
}

TEST(Utf16, ConvertsToUtf8UnlessASurrogateIsAlone)
{
    char target[11];
    EXPECT_EQ(lumofw_utf16_to_utf8(u"aä€😀", -1, target, sizeof target, 0), 10);
    EXPECT_STREQ(target, "aä€😀");
    EXPECT_EQ(lumofw_utf16_to_utf8(u"aä€😀", -1, target, 6, 0), 10);
    EXPECT_STREQ(target, "aä");
    for (const char16_t *text : {u"\xD83D", u"\xD83Dx", u"\xDE00\xDE00", u"\xD83D\xE000"})
        EXPECT_EQ(lumofw_utf16_to_utf8(text, -1, target, sizeof target, 0), -1);
}

TEST(String, IsEditedAlsoWithItsOwnText)
{
    const StringPtr string(lumofw_string_new_bytes("0123456789-", 10));
    LumofwString *s = string.get();
    EXPECT_EQ(lumofw_string_append(s, s), 0);
    EXPECT_EQ(lumofw_string_assign(s, lumofw_string_text(s) + 17), 0);
    EXPECT_EQ(lumofw_string_insert_text(s, 1, lumofw_string_text(s)), 0);
    EXPECT_EQ(lumofw_string_printf(s, "<%s>", lumofw_string_text(s)), 0);
    EXPECT_EQ(lumofw_string_insert_text(s, 9, "x"), -2);
    EXPECT_EQ(lumofw_string_append_text(s, nullptr), -2);
    EXPECT_EQ(textOf(string), "<778989>");
    EXPECT_EQ(lumofw_string_length(s), 8);

    EXPECT_EQ(lumofw_string_assign(s, nullptr), 0);
    EXPECT_TRUE(lumofw_string_is_empty(s));
    EXPECT_EQ(lumofw_string_clear(nullptr), -2);
}

TEST(String, FormatsIntoAtMost1024NewBytes)
{
    const StringPtr string(lumofw_string_new_text("ab"));
    EXPECT_EQ(lumofw_string_printf_append(string.get(), "%1024d", 1), -10);
    EXPECT_EQ(textOf(string), "ab");
    EXPECT_EQ(lumofw_string_printf_append(string.get(), "%1023d", 1), 0);
    EXPECT_EQ(textOf(string), "ab" + std::string(1022, ' ') + '1');
    EXPECT_EQ(lumofw_string_printf(string.get(), "%1030d", 1), 0) << "the room is already there";
}

TEST(String, ReplacesWithoutSearchingTheReplacement)
{
    const std::tuple<const char *, const char *, const char *, int, const char *> cases[] = {
        {"aaaa", "aa", "a", 0, "aa"}, {"aa", "a", "aa", 0, "aaaa"}, {"a-b-", "-", "", 0, "ab"},
        {"", "", "x", 0, ""},         {"a", "", "x", -2, "a"},      {"a", "a", nullptr, -2, "a"},
    };
    for (const auto &[text, pattern, replacement, status, expected] : cases) {
        const StringPtr string(lumofw_string_new_text(text));
        EXPECT_EQ(lumofw_string_replace_all(string.get(), pattern, replacement), status);
        EXPECT_EQ(textOf(string), expected);
    }
}

TEST(String, ComparesAndConverts)
{
    const StringPtr string(lumofw_string_new_text("ä"));
    const StringPtr copy(lumofw_string_copy(string.get()));
    EXPECT_EQ(lumofw_string_compare(string.get(), copy.get()), 0);
    EXPECT_EQ(lumofw_string_compare_text(string.get(), "a"), 1);
    EXPECT_EQ(lumofw_string_compare_text(nullptr, ""), -1);
    EXPECT_EQ(lumofw_string_compare(nullptr, nullptr), 0);

    EXPECT_EQ(std::u16string(lumofw_string_utf16(string.get())), u"ä");
    lumofw_string_append_text(string.get(), "😀");
    EXPECT_EQ(std::u16string(lumofw_string_utf16(string.get())), u"ä😀");
    lumofw_string_append_bytes(string.get(), "ä", 1);
    EXPECT_EQ(lumofw_string_utf16(string.get()), nullptr);
}

} // namespace
