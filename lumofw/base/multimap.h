#pragma once

#include "lumofw/base/hash_map.h"

struct LumofwMultimapItem
{
    LumofwMultimapItem *next;
    void *payload; ///< not owned
};

/// A hash map with any number of payloads per key, in the order in which they were added.
struct LumofwHashMultimap
{
    LumofwHashMap map; ///< holds each key's first item
    void *extra;       ///< a heap block, such as the payloads' storage, freed with the map
};

void lumofw_multimap_init(LumofwHashMultimap *map, int bucketCount);
void lumofw_multimap_free(LumofwHashMultimap *map);

int lumofw_multimap_add(LumofwHashMultimap *map, const char *key, std::size_t keyLength,
                        void *payload);
/// The key's `n`-th payload; null when it has fewer.
void *lumofw_multimap_get(const LumofwHashMultimap *map, const char *key, std::size_t keyLength,
                          int n);
int lumofw_multimap_count(const LumofwHashMultimap *map, const char *key, std::size_t keyLength);

// Iteration over every item of every key; false at the end.
bool lumofw_multimap_first(const LumofwHashMultimap *map, const char **key, std::size_t *keyLength,
                           const LumofwMultimapItem **item, void **payload);
bool lumofw_multimap_next(const LumofwHashMultimap *map, const char **key, std::size_t *keyLength,
                          const LumofwMultimapItem **item, void **payload);

namespace lumofw {

/// A multimap that frees itself.
struct Multimap : Scoped<LumofwHashMultimap, lumofw_multimap_free>
{
    explicit Multimap(int bucketCount = 0) { lumofw_multimap_init(this, bucketCount); }
};

} // namespace lumofw
