#include "json_helpers.h"

#include <gtest/gtest.h>

using lumofw::JsonPtr;

namespace {

TEST(JsonValue, GettersNeverConvert)
{
    const JsonPtr object = parsed(R"({"big":4294967296,"small":-5,"real":2.0,"yes":true,"t":"1"})");
    const LumofwJsonValue *o = object.get();
    EXPECT_EQ(lumofw_json_object_get_int(o, "small", 7), -5);
    EXPECT_EQ(lumofw_json_object_get_int64(o, "big", 7), 4294967296);
    for (const char *name : {"big", "real", "yes", "t", "missing"})
        EXPECT_EQ(lumofw_json_object_get_int(o, name, 7), 7) << name;
    EXPECT_EQ(lumofw_json_object_get_double(o, "real", 7), 2);
    EXPECT_EQ(lumofw_json_object_get_double(o, "small", 7), 7);
    EXPECT_TRUE(lumofw_json_object_get_bool(o, "yes", false));
    EXPECT_FALSE(lumofw_json_object_get_bool(o, "small", false));
    EXPECT_STREQ(lumofw_json_object_get_string(o, "t", "none"), "1");
    EXPECT_STREQ(lumofw_json_object_get_string(nullptr, "t", "none"), "none");
    EXPECT_STREQ(lumofw_json_get_string(JsonPtr(lumofw_json_new_string(nullptr)).get(), "none"),
                 "none");
}

TEST(JsonValue, EqualityIsStructural)
{
    const std::tuple<const char *, const char *, bool> cases[] = {
        {"1", "1.0", true},
        {R"({"a":[1,{}],"b":null})", R"({"b":null,"a":[1.0,{}]})", true},
        {"9007199254740993", "9007199254740992", false},
        {"{}", "[]", false},
        {"0", "false", false},
        {"true", "false", false},
        {R"("a")", R"("ab")", false},
        {"[1,2]", "[2,1]", false},
        {"[1]", "[1,null]", false},
        {R"({"a":null})", R"({"b":null})", false},
        {R"({"a":1})", R"({"a":1,"b":2})", false},
    };
    for (const auto &[a, b, equal] : cases) {
        EXPECT_EQ(lumofw_json_equal(parsed(a).get(), parsed(b).get()), equal) << a << ' ' << b;
        EXPECT_EQ(lumofw_json_equal(parsed(b).get(), parsed(a).get()), equal) << b << ' ' << a;
    }
    EXPECT_TRUE(lumofw_json_equal(nullptr, parsed("null").get()));
    EXPECT_TRUE(
        lumofw_json_equal(JsonPtr(lumofw_json_new_string(nullptr)).get(), parsed(R"("")").get()));
}

// The sanitizers tell whether each refused or replaced value is freed exactly once.
TEST(JsonValue, ObjectOwnsWhatItIsGiven)
{
    const JsonPtr object = parsed(R"({"a":[1],"b":2,"c":3,"d":4})");
    LumofwJsonValue *o = object.get();
    EXPECT_EQ(lumofw_json_object_set(o, "a", o), -2);
    EXPECT_EQ(lumofw_json_object_set(o, nullptr, lumofw_json_new_null()), -2);
    EXPECT_EQ(lumofw_json_object_set_int(lumofw_json_object_get(o, "a"), "x", 1), -2);

    const char *ownName = nullptr;
    ASSERT_TRUE(lumofw_json_object_first(o, &ownName, nullptr, nullptr));
    EXPECT_EQ(lumofw_json_object_set_string(o, ownName, "new"), 0);
    EXPECT_EQ(lumofw_json_object_set(o, "a", lumofw_json_object_get(o, "a")), 0);
    EXPECT_EQ(lumofw_json_object_set(o, "b", nullptr), 0);
    lumofw_json_object_remove(o, "c");
    EXPECT_EQ(written(JsonPtr(lumofw_json_object_take(o, "d"))), "4");
    EXPECT_FALSE(lumofw_json_object_has(o, "d"));
    EXPECT_EQ(written(object), R"({"a": "new"})");
}

TEST(JsonValue, ArrayOwnsWhatItIsGiven)
{
    const JsonPtr array = parsed(R"([2,"gone"])");
    LumofwJsonValue *a = array.get();
    EXPECT_EQ(lumofw_json_array_append(a, a), -2);
    EXPECT_EQ(lumofw_json_array_append(a, nullptr), -2);
    EXPECT_EQ(lumofw_json_array_append(lumofw_json_array_get(a, 0), lumofw_json_new_null()), -2);
    EXPECT_EQ(lumofw_json_array_insert(a, -5, lumofw_json_new_int(1)), 0);
    EXPECT_EQ(lumofw_json_array_insert(a, 99, lumofw_json_new_int(3)), 0);
    for (const int index : {-1, 4, 2})
        lumofw_json_array_remove(a, index);
    EXPECT_EQ(written(array), "[ 1, 2, 3 ]");
}

TEST(JsonValue, CopySharesOnlyConstantTexts)
{
    static constexpr char constant[] = "constant";
    JsonPtr original = parsed(R"({"a":["own",1,0.5,true,null,{}]})");
    lumofw_json_object_set(original.get(), "b", lumofw_json_new_static_string(constant));
    const std::string text = written(original);

    const JsonPtr copy(lumofw_json_copy(original.get()));
    original.reset();
    EXPECT_EQ(written(copy), text);
    EXPECT_EQ(lumofw_json_object_get_string(copy.get(), "b", nullptr), constant);
    EXPECT_EQ(lumofw_json_copy(nullptr), nullptr);
}

TEST(JsonValue, BuilderMakesATreeOrNothing)
{
    const char *noText = nullptr;
    const JsonPtr tree(lumofw_json_build(8, 1, "a", -1, 10, "b", 0, 2, 0.5, 3, 2, 4, "x", 4, noText,
                                         7, 0xFFFFFFFEu, 0xFFFFFFFFu, 7, 0u, 1u, 8, 9, 11, 9));
    EXPECT_EQ(written(tree), R"({"a": -1,"b": [ null, 0.500000000000000000, true, "x", "", -2, )"
                             R"(4294967296, {} ]})");
    EXPECT_EQ(lumofw_json_build(8, 1, "a", 1, 1, noText, 2, 9), nullptr);
    EXPECT_EQ(lumofw_json_build(10, 4, "x", 5, 11), nullptr);
    EXPECT_EQ(lumofw_json_build(8, 6, "a", 9), nullptr);
}

} // namespace
