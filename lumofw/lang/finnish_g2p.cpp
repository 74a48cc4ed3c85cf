#include "lumofw/base/text.h"
#include "lumofw/lang/finnish.h"

#include <string>

namespace {

struct Rule
{
    std::u32string_view letters; ///< upper case
    std::string_view phonemes;
    std::u32string_view followedBy = {}; ///< when given, the next letter must be one of these
};

/// The first rule that matches wins.
constexpr Rule rules[] = {
    {U"A", "A"},   {U"B", "B"},  {U"C", "S", U"EIY"}, {U"C", "K"}, {U"D", "D"},    {U"E", "E"},
    {U"F", "F"},   {U"G", "G"},  {U"H", "H"},         {U"I", "I"}, {U"J", "J"},    {U"KK", "KK"},
    {U"K", "K"},   {U"L", "L"},  {U"M", "M"},         {U"N", "N"}, {U"O", "O"},    {U"PP", "PP"},
    {U"P", "P"},   {U"Q", "K"},  {U"R", "R"},         {U"S", "S"}, {U"TT", "TT"},  {U"T", "T"},
    {U"U", "U"},   {U"V", "V"},  {U"X", "K S"},       {U"Y", "Y"}, {U"ZZ", "T S"}, {U"Z", "T S"},
    {U"Å", "O O"}, {U"Ä", "AE"}, {U"Ö", "OE"},        {U"-", ""},
};

bool matches(const Rule &rule, std::u32string_view text)
{
    const std::size_t length = rule.letters.size();
    if (text.substr(0, length) != rule.letters)
        return false;
    return rule.followedBy.empty()
           || (text.size() > length && rule.followedBy.find(text[length]) != text.npos);
}

const Rule *firstMatch(std::u32string_view text)
{
    for (const Rule &rule : rules) {
        if (matches(rule, text))
            return &rule;
    }
    return nullptr;
}

std::u32string upperCaseLetters(std::string_view text)
{
    std::u32string letters;
    while (!text.empty())
        letters += static_cast<char32_t>(lumofw_to_upper(lumofw::takeCodePoint(text)));
    return letters;
}

int transcribe(std::string_view text, bool strict, LumofwString *out)
{
    if (!lumofw::isValidUtf8(text))
        return LUMOFW_ERROR_UNSUPPORTED;
    const std::u32string letters = upperCaseLetters(text);

    std::string phonemes;
    for (std::u32string_view rest = letters; !rest.empty();) {
        const Rule *rule = firstMatch(rest);
        if (!rule && strict)
            return LUMOFW_ERROR_UNSUPPORTED;
        if (rule)
            phonemes.append(phonemes.empty() ? "" : " ").append(rule->phonemes);
        rest.remove_prefix(rule ? rule->letters.size() : 1);
    }
    return lumofw_string_assign(out, phonemes.c_str());
}

} // namespace

int lumofw_lang_g2p_fi(void *, const char *text, LumofwString *out, unsigned flags)
{
    if (!text || !out)
        return LUMOFW_ERROR_INVALID;
    const lumofw::StringPtr expanded(lumofw_lang_expand_numbers(text, "fi", nullptr));
    if (!expanded)
        return LUMOFW_ERROR_NO_MEMORY;
    lumofw_string_clear(out);
    return lumofw::statusOf(
        [&] { return transcribe(lumofw::view(expanded.get()), flags & LUMOFW_G2P_STRICT, out); });
}
