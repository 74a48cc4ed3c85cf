#include "json_helpers.h"
#include "lumofw/support/framework.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <clocale>
#include <cmath>
#include <random>

using namespace testing;
using lumofw::JsonPtr;

namespace {

std::string writtenDouble(double number)
{
    return written(JsonPtr(lumofw_json_new_double(number)));
}

struct JsonWriter : TestWithParam<const char *>
{
    void SetUp() override { ASSERT_NE(std::setlocale(LC_NUMERIC, GetParam()), nullptr); }
    void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }
};

// Finnish has a decimal comma, Pashto a separator of two bytes.
INSTANTIATE_TEST_SUITE_P(Locales, JsonWriter, Values("C", "fi_FI.UTF-8", "ps_AF.UTF-8"));

TEST_P(JsonWriter, WritesTheExactText)
{
    const std::pair<const char *, const char *> cases[] = {
        {"[1,2]", "[ 1, 2 ]"},
        {"[[],{},null,true,false]", "[ [], {}, null, true, false ]"},
        {R"({"loc":[0.5],"formatVersion":1})",
         R"({"formatVersion": 1,"loc": [ 0.500000000000000000 ]})"},
        {R"({"\n":"\"\\\/\b\t\n\f\r\u00e4,"})", R"({"\n": "\"\\/\b\t\n\f\rä,"})"},
        {"-9223372036854775807", "-9223372036854775807"},
        {"20.0", "20.0000000000000000"},
        {"-0.25", "-0.250000000000000000"},
        {"1e17", "100000000000000000.0"},
        {"1e18", "1.00000000000000000e+18"},
    };
    for (const auto &[source, expected] : cases)
        EXPECT_EQ(written(parsed(source)), expected);
}

TEST_P(JsonWriter, IsReadBackEqualByAnIndependentParser)
{
    const JsonPtr array(lumofw_json_new_array());
    nlohmann::json expected;
    const auto add = [&](LumofwJsonValue *value, const nlohmann::json &same) {
        const std::string name = "\"ä\\\t" + std::to_string(expected.size());
        LumofwJsonValue *object = lumofw_json_new_object();
        lumofw_json_object_set(object, name.c_str(), value);
        lumofw_json_array_append(array.get(), object);
        expected.push_back({{name, same}});
    };
    add(lumofw::jsonInteger(INT64_MIN).release(), INT64_MIN);
    add(lumofw_json_new_string("😀\x7F\r\n"), "😀\x7F\r\n");
    std::mt19937_64 random;
    for (int exponent = -1130; exponent <= 970; ++exponent) {
        const double number = std::ldexp(static_cast<double>(random() >> 11), exponent);
        add(lumofw_json_new_double(number), number);
    }

    const std::string text = written(array);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_TRUE(nlohmann::json::parse(text) == expected);
}

TEST(JsonText, WriterFailsRatherThanWriteWhatIsNotJson)
{
    for (const double number : {HUGE_VAL, -HUGE_VAL, std::nan("")})
        EXPECT_EQ(writtenDouble(number), "(failed)");
    for (const char *source : {R"([1,{"a":"\u0001"}])", R"({"\u000b":1})"})
        EXPECT_EQ(written(parsed(source)), "(failed)");
    EXPECT_EQ(lumofw_json_serialize(nullptr), nullptr);
}

TEST(JsonText, ReaderGetsTheWritersNumbersBack)
{
    std::mt19937_64 random;
    for (int exponent = -400; exponent <= 400; ++exponent) {
        const double number = -std::ldexp(static_cast<double>(random() >> 11), exponent);
        const std::string text = writtenDouble(number);
        EXPECT_NEAR(lumofw_json_get_double(parsed(text).get(), 0) / number, 1, 1e-14) << text;
    }
}

TEST(JsonText, ReaderHonoursTheLengthAndKeepsTheLastOfARepeatedName)
{
    EXPECT_EQ(written(JsonPtr(lumofw_json_parse("123]", 2))), "12");
    EXPECT_EQ(written(JsonPtr(lumofw_json_parse(R"({"a":[1],"a":2})", -1))), R"({"a": 2})");
}

TEST(JsonText, ReaderReportsAFaultyTextOnce)
{
    support::takeTrace();
    for (const char *text :
         {"", "[1] // comment", "{\"a\":", "[tru", "\"\\u12", "\"\\ud83d", "ä"}) {
        EXPECT_EQ(parsed(text), nullptr) << text;
        EXPECT_THAT(support::takeTrace(), ElementsAre(HasSubstr("LumofwBase/json/parser: Warn: ")))
            << text;
    }
}

TEST(JsonText, ReaderRefusesNestingThatCouldExhaustTheStack)
{
    const auto nested = [](int pairs) {
        std::string opening;
        std::string closing;
        for (int i = 0; i < pairs; ++i) {
            opening += R"({"a":[)";
            closing += "]}";
        }
        return opening + closing;
    };
    const JsonPtr deepest = parsed(nested(LUMOFW_JSON_MAX_DEPTH / 2));
    ASSERT_NE(deepest, nullptr);
    EXPECT_TRUE(lumofw_json_equal(JsonPtr(lumofw_json_copy(deepest.get())).get(),
                                  parsed(written(deepest)).get()));
    EXPECT_EQ(parsed('[' + nested(LUMOFW_JSON_MAX_DEPTH / 2) + ']'), nullptr);
    EXPECT_EQ(parsed(nested(100'000)), nullptr);
}

} // namespace
