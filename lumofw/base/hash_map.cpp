#include "lumofw/base/hash_map.h"

#include "lumofw/base/text.h"

#include <cstring>
#include <optional>
#include <string_view>

namespace {

constexpr int defaultBucketCount = 16;
constexpr int bucketGranularity = 2;

/// An element of a bucket. The value's bytes follow it.
struct Entry
{
    char *key;
    std::size_t keyLength;

    void *value() { return this + 1; }
};

/// Where a key is, or where it would be inserted.
struct Place
{
    int bucket;
    int index;
    Entry *entry; ///< null when the key is absent
};

Entry *entryAt(const LumofwHashMap &map, int bucket, int index)
{
    return static_cast<Entry *>(lumofw_array_get(&map.buckets[bucket], index));
}

std::string_view keyView(const char *key, std::size_t length)
{
    return {key, length != 0 ? length : std::strlen(key)};
}

/// Consumes the next unit by which keys are hashed and ordered.
std::int32_t takeUnit(const LumofwHashMap &map, std::string_view &key)
{
    const auto byte = static_cast<unsigned char>(key.front());
    if (!map.caseInsensitive) {
        key.remove_prefix(1);
        return byte;
    }
    const std::int32_t codePoint = lumofw::takeCodePoint(key);
    return lumofw_to_upper(codePoint < 0 ? byte : codePoint);
}

int bucketOf(const LumofwHashMap &map, std::string_view key)
{
    std::uint32_t hash = 0;
    while (!key.empty())
        hash = (hash << 1 | hash >> 31) ^ static_cast<std::uint32_t>(takeUnit(map, key));
    return static_cast<int>(hash % static_cast<std::uint32_t>(map.bucketCount));
}

int compareKeys(const LumofwHashMap &map, std::string_view a, std::string_view b)
{
    while (!a.empty() && !b.empty()) {
        if (const int difference = takeUnit(map, a) - takeUnit(map, b))
            return difference;
    }
    return int{!a.empty()} - int{!b.empty()};
}

Place locate(const LumofwHashMap &map, std::string_view key)
{
    const int bucket = bucketOf(map, key);
    int low = 0;
    int high = map.buckets[bucket].count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        Entry *entry = entryAt(map, bucket, middle);
        const int order = compareKeys(map, key, {entry->key, entry->keyLength});
        if (order == 0)
            return {bucket, middle, entry};
        if (order < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return {bucket, low, nullptr};
}

std::optional<Place> findKey(const LumofwHashMap *map, const char *key, std::size_t length)
{
    if (!map || !map->buckets || !key)
        return std::nullopt;
    const Place place = locate(*map, keyView(key, length));
    return place.entry ? std::optional(place) : std::nullopt;
}

int bucketsInUse(const LumofwHashMap *map)
{
    return map && map->buckets ? map->bucketCount : 0;
}

int createBuckets(LumofwHashMap &map)
{
    if (map.valueSize > UINT16_MAX - sizeof(Entry) - alignof(Entry))
        return LUMOFW_ERROR_INVALID;
    const auto entrySize =
        static_cast<std::uint16_t>(lumofw::roundUp(sizeof(Entry) + map.valueSize, alignof(Entry)));
    if (map.bucketCount <= 0)
        map.bucketCount = defaultBucketCount;

    map.buckets = static_cast<LumofwArray *>(lumofw_calloc(map.bucketCount, sizeof(LumofwArray)));
    if (!map.buckets)
        return LUMOFW_ERROR_NO_MEMORY;
    for (int bucket = 0; bucket < map.bucketCount; ++bucket)
        lumofw_array_init(&map.buckets[bucket], entrySize, bucketGranularity);
    return LUMOFW_OK;
}

Entry *insertKey(LumofwHashMap &map, const Place &place, std::string_view key)
{
    auto copy = lumofw::copyText(key.data(), key.size());
    if (!copy)
        return nullptr;
    void *room = lumofw_array_insert(&map.buckets[place.bucket], place.index, 1, nullptr);
    return room ? new (room) Entry{copy.release(), key.size()} : nullptr;
}

/// Reports the first entry at or behind a place.
bool reportFrom(const LumofwHashMap *map, int bucket, int index, const char **key,
                std::size_t *keyLength, void **value)
{
    Entry *entry = nullptr;
    for (; !entry && bucket < bucketsInUse(map); ++bucket, index = 0)
        entry = entryAt(*map, bucket, index);
    if (key)
        *key = entry ? entry->key : nullptr;
    if (keyLength)
        *keyLength = entry ? entry->keyLength : 0;
    if (value)
        *value = entry ? entry->value() : nullptr;
    return entry != nullptr;
}

} // namespace

void lumofw_hashmap_init(LumofwHashMap *map, std::size_t valueSize, int bucketCount)
{
    *map = {bucketCount, valueSize, nullptr, false};
}

void lumofw_hashmap_free(LumofwHashMap *map)
{
    if (!map)
        return;
    for (int bucket = 0; bucket < bucketsInUse(map); ++bucket) {
        for (int index = 0; index < map->buckets[bucket].count; ++index)
            lumofw::freeBlock(entryAt(*map, bucket, index)->key);
        lumofw_array_free(&map->buckets[bucket]);
    }
    lumofw::freeBlock(map->buckets);
    map->buckets = nullptr;
}

int lumofw_hashmap_set(LumofwHashMap *map, const char *key, std::size_t keyLength,
                       const void *value)
{
    if (!map || !key)
        return LUMOFW_ERROR_INVALID;
    if (!value) {
        lumofw_hashmap_remove(map, key, keyLength);
        return LUMOFW_OK;
    }
    if (const int status = map->buckets ? LUMOFW_OK : createBuckets(*map))
        return status;

    const std::string_view view = keyView(key, keyLength);
    const Place place = locate(*map, view);
    Entry *entry = place.entry ? place.entry : insertKey(*map, place, view);
    if (!entry)
        return LUMOFW_ERROR_NO_MEMORY;
    std::memmove(entry->value(), value, map->valueSize);
    return LUMOFW_OK;
}

void lumofw_hashmap_remove(LumofwHashMap *map, const char *key, std::size_t keyLength)
{
    if (const auto place = findKey(map, key, keyLength)) {
        lumofw::freeBlock(place->entry->key);
        lumofw_array_remove(&map->buckets[place->bucket], place->index, 1);
    }
}

void *lumofw_hashmap_find(const LumofwHashMap *map, const char *key, std::size_t keyLength)
{
    const auto place = findKey(map, key, keyLength);
    return place ? place->entry->value() : nullptr;
}

bool lumofw_hashmap_contains(const LumofwHashMap *map, const char *key, std::size_t keyLength)
{
    return findKey(map, key, keyLength).has_value();
}

int lumofw_hashmap_count(const LumofwHashMap *map)
{
    int count = 0;
    for (int bucket = 0; bucket < bucketsInUse(map); ++bucket)
        count += map->buckets[bucket].count;
    return count;
}

bool lumofw_hashmap_is_empty(const LumofwHashMap *map)
{
    return lumofw_hashmap_count(map) == 0;
}

bool lumofw_hashmap_first(const LumofwHashMap *map, const char **key, std::size_t *keyLength,
                          void **value)
{
    return reportFrom(map, 0, 0, key, keyLength, value);
}

bool lumofw_hashmap_next(const LumofwHashMap *map, const char **key, std::size_t *keyLength,
                         void **value)
{
    const auto place = findKey(map, key ? *key : nullptr, keyLength ? *keyLength : 0);
    return place && reportFrom(map, place->bucket, place->index + 1, key, keyLength, value);
}
