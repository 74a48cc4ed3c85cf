#include "lumofw/base/array.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <utility>

namespace {

std::size_t strideOf(const LumofwArray &array)
{
    return std::max<std::size_t>(array.elementSize, 1);
}

char *slot(const LumofwArray &array, int index)
{
    return static_cast<char *>(array.data) + index * strideOf(array);
}

bool holds(const LumofwArray &array, const void *address)
{
    const std::less<const void *> isBefore;
    return !isBefore(address, array.data) && isBefore(address, slot(array, array.count));
}

std::size_t capacityFor(const LumofwArray &array, int count)
{
    return lumofw::roundUp(std::max(count, 1), std::max<int>(array.granularity, 1));
}

bool reallocate(LumofwArray &array, std::size_t capacity)
{
    if (capacity > INT_MAX || capacity > SIZE_MAX / strideOf(array))
        return false;
    void *data = lumofw_realloc(array.data, capacity * strideOf(array));
    if (!data)
        return false;
    array.data = data;
    array.capacity = static_cast<int>(capacity);
    return true;
}

} // namespace

void lumofw_array_init(LumofwArray *array, std::uint16_t elementSize, std::uint16_t granularity)
{
    *array = {0, 0, std::max<std::uint16_t>(elementSize, 1), granularity, nullptr};
}

void lumofw_array_set_granularity(LumofwArray *array, std::uint16_t granularity)
{
    array->granularity = granularity;
}

void lumofw_array_free(LumofwArray *array)
{
    lumofw::freeBlock(lumofw_array_take(array));
}

void *lumofw_array_take(LumofwArray *array)
{
    return std::exchange(*array, {}).data;
}

int lumofw_array_count(const LumofwArray *array)
{
    return array->count;
}

int lumofw_array_capacity(const LumofwArray *array)
{
    return array->capacity;
}

bool lumofw_array_is_empty(const LumofwArray *array)
{
    return array->count == 0;
}

void *lumofw_array_get(const LumofwArray *array, int index)
{
    return index >= 0 && index < array->count ? slot(*array, index) : nullptr;
}

void *lumofw_array_end(const LumofwArray *array)
{
    return array->count < array->capacity ? slot(*array, array->count) : nullptr;
}

bool lumofw_array_reserve(LumofwArray *array, int n)
{
    return n <= INT_MAX - array->count && lumofw_array_ensure_capacity(array, array->count + n);
}

bool lumofw_array_ensure_capacity(LumofwArray *array, int n)
{
    const std::size_t needed = capacityFor(*array, n);
    return needed <= static_cast<std::size_t>(array->capacity) || reallocate(*array, needed);
}

bool lumofw_array_resize(LumofwArray *array, int n)
{
    if (n > array->capacity && !lumofw_array_ensure_capacity(array, n))
        return false;
    array->count = std::max(n, 0);
    return true;
}

void lumofw_array_shrink(LumofwArray *array)
{
    const std::size_t needed = capacityFor(*array, array->count);
    if (needed < static_cast<std::size_t>(array->capacity))
        reallocate(*array, needed);
}

void *lumofw_array_insert(LumofwArray *array, int index, int n, const void *source)
{
    if (n <= 0)
        return nullptr;
    const std::size_t bytes = n * strideOf(*array);

    // Making room would move the array's own elements from under the copy.
    if (holds(*array, source)) {
        const auto copy = lumofw::copyText(static_cast<const char *>(source), bytes);
        return copy ? lumofw_array_insert(array, index, n, copy.get()) : nullptr;
    }
    if (!lumofw_array_reserve(array, n))
        return nullptr;

    index = std::clamp(index, 0, array->count);
    char *gap = slot(*array, index);
    std::memmove(gap + bytes, gap, (array->count - index) * strideOf(*array));
    array->count += n;
    return source ? std::memcpy(gap, source, bytes) : std::memset(gap, 0, bytes);
}

void *lumofw_array_append(LumofwArray *array, int n, const void *source)
{
    return lumofw_array_insert(array, array->count, n, source);
}

void lumofw_array_remove(LumofwArray *array, int index, int n)
{
    index = std::max(index, 0);
    n = std::min(n, array->count - index);
    if (n <= 0)
        return;
    array->count -= n;
    std::memmove(slot(*array, index), slot(*array, index + n),
                 (array->count - index) * strideOf(*array));
}

void lumofw_array_clear(LumofwArray *array)
{
    array->count = 0;
}
