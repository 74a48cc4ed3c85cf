#include "lumofw/base/list.h"
#include "lumofw/base/multimap.h"

#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <random>

using namespace testing;

namespace {

std::string content(const lumofw::Array<char> &array)
{
    return {array.begin(), array.end()};
}

std::vector<std::string> keysOf(const LumofwHashMap &map)
{
    std::vector<std::string> keys;
    lumofw::forEachEntry<int>(map, [&](const char *key, int) { keys.push_back(key); });
    return keys;
}

void fill(LumofwHashMap &map, std::initializer_list<const char *> keys)
{
    int value = 0;
    for (const char *key : keys)
        lumofw_hashmap_set(&map, key, 0, &++value);
}

TEST(Array, GrowsToTheGranularityAndNeverDoubles)
{
    for (const auto &[granularity, grown, shrunk] :
         {std::tuple{0, 33, 1}, std::tuple{1, 33, 1}, std::tuple{16, 48, 16}}) {
        lumofw::Array<int> array(granularity);
        lumofw_array_append(&array, 32, nullptr);
        EXPECT_EQ(lumofw_array_end(&array), nullptr);
        lumofw_array_append(&array, 1, nullptr);
        EXPECT_THAT(std::vector(array.begin(), array.end()), AllOf(SizeIs(33), Each(0)));

        EXPECT_TRUE(lumofw_array_resize(&array, -1));
        EXPECT_TRUE(lumofw_array_is_empty(&array));
        EXPECT_EQ(lumofw_array_capacity(&array), grown);
        EXPECT_EQ(lumofw_array_end(&array), array.data);
        lumofw_array_shrink(&array);
        EXPECT_EQ(lumofw_array_capacity(&array), shrunk);
    }
}

TEST(Array, ClampsIndicesAndCounts)
{
    lumofw::Array<char> array;
    lumofw_array_init(&array, 0, 0);
    lumofw_array_insert(&array, 9, 2, "ef");
    lumofw_array_insert(&array, -9, 2, "ab");
    EXPECT_EQ(*static_cast<char *>(lumofw_array_insert(&array, 2, 2, "cd")), 'c');
    EXPECT_EQ(lumofw_array_append(&array, 0, "x"), nullptr);
    EXPECT_EQ(lumofw_array_append(&array, INT_MAX, nullptr), nullptr);
    EXPECT_EQ(content(array), "abcdef");
    EXPECT_EQ(lumofw_array_get(&array, 6), nullptr);
    EXPECT_EQ(lumofw_array_get(&array, -1), nullptr);

    lumofw_array_remove(&array, 6, 1);
    lumofw_array_remove(&array, -3, 1);
    lumofw_array_remove(&array, 3, INT_MAX);
    EXPECT_EQ(content(array), "bcd");
    lumofw_array_insert(&array, 1, 3, array.data);
    EXPECT_EQ(content(array), "bbcdcd");
}

TEST(HashMap, IteratesByBucketThenByKey)
{
    // Of 16 buckets: "p" 0; "a" and "q" 1; "ba" 5; "ä" 2; "ab" 0.
    lumofw::HashMap<int> map;
    fill(map, {"ba", "q", "ä", "p", "a", "ab"});
    EXPECT_THAT(keysOf(map), ElementsAre("ab", "p", "a", "q", "ä", "ba"));

    lumofw::HashMap<int> oneBucket(1);
    fill(oneBucket, {"ä", "abc", "b", "", "ab", "B"});
    EXPECT_THAT(keysOf(oneBucket), ElementsAre("", "B", "ab", "abc", "b", "ä"));
}

TEST(HashMap, HashRotatesInsteadOfShifting)
{
    // The first byte comes round to the lowest bits after 32 more, which cancel out here.
    const std::string tail(32, '\x03');
    lumofw::HashMap<int> map;
    fill(map, {("\x02" + tail).c_str(), "a", "c"});
    EXPECT_THAT(keysOf(map), ElementsAre("a", "\x02" + tail, "c"));
}

TEST(HashMap, CanIgnoreCase)
{
    lumofw::HashMap<int> map;
    map.caseInsensitive = true;
    fill(map, {"Sää", "sÄÄ", "\xFF"});
    EXPECT_THAT(keysOf(map), UnorderedElementsAre("Sää", "\xFF"));
    EXPECT_THAT(static_cast<int *>(lumofw_hashmap_find(&map, "SÄä", 0)), Pointee(2));
}

TEST(HashMap, NextTellsTheEndFromAnUnknownKey)
{
    lumofw::HashMap<int> map;
    fill(map, {"only"});
    const char *key = "unknown";
    std::size_t length = 0;
    void *value = &map;
    EXPECT_FALSE(lumofw_hashmap_next(&map, &key, &length, &value));
    EXPECT_TRUE(key && value);
    key = "only";
    EXPECT_FALSE(lumofw_hashmap_next(&map, &key, &length, &value));
    EXPECT_FALSE(key || value);
}

TEST(HashMap, AgreesWithAStandardMap)
{
    std::mt19937 random;
    lumofw::HashMap<int> map(3);
    std::map<std::string, int> model;
    for (int step = 0; step < 3000; ++step) {
        std::string key(1 + random() % 4, ' ');
        for (char &byte : key)
            byte = "\0a\xFF"[random() % 3];

        const auto *found = static_cast<int *>(lumofw_hashmap_find(&map, key.data(), key.size()));
        ASSERT_EQ(found ? *found : -1, model.count(key) ? model[key] : -1);
        const bool removes = random() % 3 == 0;
        ASSERT_EQ(lumofw_hashmap_set(&map, key.data(), key.size(), removes ? nullptr : &step), 0);
        if (removes)
            model.erase(key);
        else
            model[key] = step;
        ASSERT_EQ(lumofw_hashmap_count(&map), static_cast<int>(model.size()));
    }
    EXPECT_EQ(keysOf(map).size(), model.size());
}

TEST(Multimap, KeepsTheItemsOfAKeyInOrder)
{
    lumofw::Multimap map;
    map.extra = lumofw::copyText("wxyz", 4).release();
    char *payloads = static_cast<char *>(map.extra);
    for (const char *key : {"b", "a", "b", "b"})
        ASSERT_EQ(lumofw_multimap_add(&map, key, 0, payloads++), 0);

    EXPECT_EQ(lumofw_multimap_count(&map, "b", 0), 3);
    EXPECT_EQ(lumofw_multimap_count(&map, "c", 0), 0);
    EXPECT_THAT(static_cast<char *>(lumofw_multimap_get(&map, "b", 0, 1)), Pointee('y'));
    EXPECT_EQ(lumofw_multimap_get(&map, "b", 0, 3), nullptr);

    std::string seen;
    const char *key = nullptr;
    std::size_t length = 0;
    const LumofwMultimapItem *item = nullptr;
    void *payload = nullptr;
    for (bool found = lumofw_multimap_first(&map, &key, &length, &item, &payload); found;
         found = lumofw_multimap_next(&map, &key, &length, &item, &payload))
        seen += {*key, *static_cast<char *>(payload), ' '};
    EXPECT_EQ(seen, "ax bw by bz ");
}

TEST(List, KeepsBothEndsRight)
{
    LumofwListNode a, b, c, d;
    LumofwList list;
    lumofw_list_append(&list, &c);
    lumofw_list_append(&list, nullptr);
    lumofw_list_insert_before(&list, &a, &c);
    lumofw_list_insert_before(&list, &b, &c);
    lumofw_list_remove(&list, &c);
    lumofw_list_append(&list, &d);
    lumofw_list_remove(&list, &b);
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(lumofw_list_pop_front(&list), &a);
    EXPECT_EQ(lumofw_list_pop_front(&list), &d);
    EXPECT_EQ(lumofw_list_pop_front(&list), nullptr);
    EXPECT_EQ(list.tail, nullptr);
}

} // namespace
