#include "lumofw/base/multimap.h"

#include <utility>

namespace {

using Item = LumofwMultimapItem;

Item *firstItem(const LumofwHashMultimap *map, const char *key, std::size_t keyLength)
{
    return map ? static_cast<Item *>(lumofw_hashmap_find(&map->map, key, keyLength)) : nullptr;
}

bool report(const void *found, const Item **item, void **payload)
{
    *item = static_cast<const Item *>(found);
    if (payload)
        *payload = found ? (*item)->payload : nullptr;
    return found != nullptr;
}

} // namespace

void lumofw_multimap_init(LumofwHashMultimap *map, int bucketCount)
{
    lumofw_hashmap_init(&map->map, sizeof(Item), bucketCount);
    map->extra = nullptr;
}

void lumofw_multimap_free(LumofwHashMultimap *map)
{
    if (!map)
        return;
    lumofw::forEachEntry<Item>(map->map, [](const char *, const Item &first) {
        for (Item *item = first.next; item;)
            lumofw::freeBlock(std::exchange(item, item->next));
    });
    lumofw_hashmap_free(&map->map);
    lumofw::freeBlock(std::exchange(map->extra, nullptr));
}

int lumofw_multimap_add(LumofwHashMultimap *map, const char *key, std::size_t keyLength,
                        void *payload)
{
    if (!map)
        return LUMOFW_ERROR_INVALID;
    const Item added{nullptr, payload};
    Item *last = firstItem(map, key, keyLength);
    if (!last)
        return lumofw_hashmap_set(&map->map, key, keyLength, &added);

    void *room = lumofw_malloc(sizeof(Item));
    if (!room)
        return LUMOFW_ERROR_NO_MEMORY;
    while (last->next)
        last = last->next;
    last->next = new (room) Item(added);
    return LUMOFW_OK;
}

void *lumofw_multimap_get(const LumofwHashMultimap *map, const char *key, std::size_t keyLength,
                          int n)
{
    for (const Item *item = firstItem(map, key, keyLength); item && n >= 0; item = item->next) {
        if (n-- == 0)
            return item->payload;
    }
    return nullptr;
}

int lumofw_multimap_count(const LumofwHashMultimap *map, const char *key, std::size_t keyLength)
{
    int count = 0;
    for (const Item *item = firstItem(map, key, keyLength); item; item = item->next)
        ++count;
    return count;
}

bool lumofw_multimap_first(const LumofwHashMultimap *map, const char **key, std::size_t *keyLength,
                           const LumofwMultimapItem **item, void **payload)
{
    void *found = nullptr;
    if (map)
        lumofw_hashmap_first(&map->map, key, keyLength, &found);
    return report(found, item, payload);
}

bool lumofw_multimap_next(const LumofwHashMultimap *map, const char **key, std::size_t *keyLength,
                          const LumofwMultimapItem **item, void **payload)
{
    void *found = *item ? (*item)->next : nullptr;
    if (map && !found)
        lumofw_hashmap_next(&map->map, key, keyLength, &found);
    return report(found, item, payload);
}
