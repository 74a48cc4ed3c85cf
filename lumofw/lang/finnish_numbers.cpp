#include "lumofw/lang/finnish.h"

#include <array>
#include <cstdlib>
#include <string>

namespace {

constexpr std::array digitWords{"nolla", "yksi",  "kaksi",     "kolme",     "neljä",
                                "viisi", "kuusi", "seitsemän", "kahdeksan", "yhdeksän"};

/// A power of ten, with its word when it stands alone and its word behind a multiplier.
struct Unit
{
    std::int64_t value;
    const char *one;
    const char *many;
};

constexpr Unit ten{10, "kymmenen", "kymmentä"};
constexpr Unit hundred{100, "sata", "sataa"};
constexpr std::array groups{
    Unit{1'000'000'000, "miljardi", " miljardia"},
    Unit{1'000'000, "miljoona", "miljoonaa"},
    Unit{1'000, "tuhat", "tuhatta"},
};

std::string hundredsForm(std::int64_t number);

/// The words for the whole units in `number`.
std::string multipleOf(const Unit &unit, std::int64_t number)
{
    const std::int64_t count = number / unit.value;
    if (count == 0)
        return {};
    return count == 1 ? unit.one : hundredsForm(count) + unit.many;
}

/// A number below 1000 as one word; empty for 0.
std::string hundredsForm(std::int64_t number)
{
    const std::int64_t lastTwo = number % 100;
    const std::string lastDigit = number % 10 != 0 ? digitWords[number % 10] : "";
    const bool isTeen = lastTwo > 10 && lastTwo < 20;
    return multipleOf(hundred, number)
           + (isTeen ? lastDigit + "toista" : multipleOf(ten, lastTwo) + lastDigit);
}

std::string inWords(std::int64_t number)
{
    if (number == 0)
        return digitWords[0];
    std::string text = number < 0 ? "miinus" : "";
    const auto add = [&text](const std::string &words) {
        text += text.empty() || words.empty() ? words : ' ' + words;
    };
    number = std::abs(number);
    for (const Unit &group : groups) {
        add(multipleOf(group, number));
        number %= group.value;
    }
    add(hundredsForm(number));
    return text;
}

} // namespace

int lumofw_lang_number2text_fi(std::int32_t number, LumofwString *out)
{
    return lumofw::statusOf([=] { return lumofw_string_assign(out, inWords(number).c_str()); });
}
