#pragma once

#include "lumofw/base/array.h"

/// A map from byte strings to values of one size, which are moved as bytes and aligned like a
/// pointer. Wherever a key comes with a length, 0 means that the key is NUL-terminated.
///
/// Iteration goes by bucket, then by key. Written files show that order, so the hash is fixed.
struct LumofwHashMap
{
    int bucketCount;
    std::size_t valueSize;
    LumofwArray *buckets; ///< null until the first insertion
    bool caseInsensitive; ///< may be set while the map is empty
};

/// A `bucketCount` of 0 becomes 16.
void lumofw_hashmap_init(LumofwHashMap *map, std::size_t valueSize, int bucketCount);
void lumofw_hashmap_free(LumofwHashMap *map);

/// Inserts or overwrites, copying key and value; a null `value` removes the key.
int lumofw_hashmap_set(LumofwHashMap *map, const char *key, std::size_t keyLength,
                       const void *value);
void lumofw_hashmap_remove(LumofwHashMap *map, const char *key, std::size_t keyLength);

/// The stored value, valid until the map changes; null when the key is absent.
void *lumofw_hashmap_find(const LumofwHashMap *map, const char *key, std::size_t keyLength);
bool lumofw_hashmap_contains(const LumofwHashMap *map, const char *key, std::size_t keyLength);
int lumofw_hashmap_count(const LumofwHashMap *map);
bool lumofw_hashmap_is_empty(const LumofwHashMap *map);

/// The first entry; false when the map is empty.
bool lumofw_hashmap_first(const LumofwHashMap *map, const char **key, std::size_t *keyLength,
                          void **value);
/// The entry after `key`. False at the end (outputs cleared) and for a key that is not in the map
/// (outputs untouched).
bool lumofw_hashmap_next(const LumofwHashMap *map, const char **key, std::size_t *keyLength,
                         void **value);

namespace lumofw {

/// A map to values of `T` that frees itself.
template <typename T>
struct HashMap : Scoped<LumofwHashMap, lumofw_hashmap_free>
{
    explicit HashMap(int size = 0) { lumofw_hashmap_init(this, sizeof(T), size); }
};

/// Calls `visit(key, value)` for each entry of a map to values of `T`, in iteration order.
template <typename T, typename Visitor>
void forEachEntry(const LumofwHashMap &map, Visitor &&visit)
{
    const char *key = nullptr;
    std::size_t length = 0;
    void *value = nullptr;
    for (bool found = lumofw_hashmap_first(&map, &key, &length, &value); found;
         found = lumofw_hashmap_next(&map, &key, &length, &value))
        visit(key, *static_cast<T *>(value));
}

} // namespace lumofw
