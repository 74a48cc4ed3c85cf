#include "lumofw/lang/finnish.h"
#include "lumofw/lang/init.h"
#include "lumofw/support/framework.h"

#include <gtest/gtest.h>

namespace {

struct Finnish : testing::Test
{
    std::string outText() const { return lumofw_string_text(out.get()); }

    support::BaseLayer base;
    support::Layer language{lumofw_lang_init, lumofw_lang_deinit};
    const lumofw::StringPtr out{lumofw_string_new_text("left over")};
};

TEST_F(Finnish, IsTheDefaultAndOnlyLanguage)
{
    EXPECT_EQ(lumofw_lang_find("fi", nullptr), 0);
    EXPECT_EQ(lumofw_lang_find("fi", "savo"), 0);
    EXPECT_EQ(lumofw_lang_find("sv", nullptr), -1);
    EXPECT_EQ(lumofw_lang_find(nullptr, nullptr), -1);
    EXPECT_STREQ(lumofw_lang_default()->code, "fi");
    EXPECT_EQ(lumofw_lang_function("fi", nullptr, "g2p")->convert, &lumofw_lang_g2p_fi);
    EXPECT_EQ(lumofw_lang_function("fi", nullptr, "other"), nullptr);
    EXPECT_EQ(lumofw_lang_expand_numbers("1", "sv", nullptr), nullptr);
}

TEST_F(Finnish, SpellsNumbers)
{
    const std::pair<std::int32_t, const char *> cases[] = {
        {0, "nolla"},
        {10, "kymmenen"},
        {11, "yksitoista"},
        {-15, "miinus viisitoista"},
        {20, "kaksikymmentä"},
        {100, "sata"},
        {110, "satakymmenen"},
        {919, "yhdeksänsataayhdeksäntoista"},
        {1000, "tuhat"},
        {2500, "kaksituhatta viisisataa"},
        {101'000, "satayksituhatta"},
        {1'000'001, "miljoona yksi"},
        {2'000'000, "kaksimiljoonaa"},
        {1'000'001'000, "miljardi tuhat"},
        {INT32_MIN, "miinus kaksi miljardia sataneljäkymmentäseitsemänmiljoonaa "
                    "neljäsataakahdeksankymmentäkolmetuhatta kuusisataaneljäkymmentäkahdeksan"},
    };
    for (const auto &[number, words] : cases) {
        EXPECT_EQ(lumofw_lang_number2text_fi(number, out.get()), 0);
        EXPECT_EQ(outText(), words);
    }
}

TEST_F(Finnish, ExpandsRunsOfDigits)
{
    const std::pair<const char *, const char *> cases[] = {
        {"tila 12b", "tila kaksitoista b"},
        {"ä1\t2,3", "ä yksi\tkaksi , kolme"},
        {"00000000000000000007", "seitsemän"},
        {"2000000000", "kaksi miljardia"},
        {"a2147483648b",
         "a kaksi yksi neljä seitsemän neljä kahdeksan kolme kuusi neljä kahdeksan b"},
        {"", ""},
    };
    for (const auto &[text, expected] : cases) {
        const lumofw::StringPtr expanded(lumofw_lang_expand_numbers(text, "fi", nullptr));
        EXPECT_STREQ(lumofw_string_text(expanded.get()), expected);
    }
}

TEST_F(Finnish, TurnsLettersIntoPhonemes)
{
    const std::tuple<const char *, const char *, int> cases[] = {
        {"kakku", "K A KK U", 0},
        {"cello", "S E L L O", 0},
        {"ce", "S E", 0},
        {"cicycac", "S I S Y K A K", 0},
        {"pPptttzzz", "PP P TT T T S T S", 0},
        {"åÄöxq", "O O AE OE K S K", 0},
        {"bdfghjmnrsv", "B D F G H J M N R S V", 0},
        {"-a-b", "A  B", 0},
        {"6", "K U U S I", 0},
        {"Wolf", "O L F", -9},
        {"a 😀b", "A B", -9},
    };
    for (const auto &[text, phonemes, strictStatus] : cases) {
        EXPECT_EQ(lumofw_lang_g2p_fi(nullptr, text, out.get(), 0), 0);
        EXPECT_EQ(outText(), phonemes);
        EXPECT_EQ(lumofw_lang_g2p_fi(nullptr, text, out.get(), LUMOFW_G2P_STRICT), strictStatus);
    }
    EXPECT_EQ(lumofw_lang_g2p_fi(nullptr, "s\xE4", out.get(), 0), -9);
    EXPECT_EQ(lumofw_lang_g2p_fi(nullptr, nullptr, out.get(), 0), -2);
}

} // namespace
