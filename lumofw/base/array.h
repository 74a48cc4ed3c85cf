#pragma once

#include "lumofw/base/memory.h"

#include <cstdint>

/// A dynamic array of fixed-size elements, which are moved as bytes. Storage grows to exactly what
/// is needed, rounded up to the granularity; it never doubles.
struct LumofwArray
{
    int count;
    int capacity;
    std::uint16_t elementSize; ///< 0 counts as 1
    std::uint16_t granularity; ///< 0 or 1: none
    void *data;
};

void lumofw_array_init(LumofwArray *array, std::uint16_t elementSize, std::uint16_t granularity);
void lumofw_array_set_granularity(LumofwArray *array, std::uint16_t granularity);
/// Frees the storage and zeroes the whole record.
void lumofw_array_free(LumofwArray *array);
/// Hands the storage to the caller and zeroes the whole record.
void *lumofw_array_take(LumofwArray *array);

int lumofw_array_count(const LumofwArray *array);
int lumofw_array_capacity(const LumofwArray *array);
bool lumofw_array_is_empty(const LumofwArray *array);
/// The element at `index`; null when there is none.
void *lumofw_array_get(const LumofwArray *array, int index);
/// The first unused slot; null when the array is full.
void *lumofw_array_end(const LumofwArray *array);

/// Makes room for `n` more elements. False when memory fails, as for the next two.
bool lumofw_array_reserve(LumofwArray *array, int n);
bool lumofw_array_ensure_capacity(LumofwArray *array, int n);
/// Sets the count; new elements are not initialised and the storage never shrinks.
bool lumofw_array_resize(LumofwArray *array, int n);
/// Reduces the storage to what the elements need.
void lumofw_array_shrink(LumofwArray *array);

/// Inserts `n` elements, copied from `source` or zero-filled, before `index` (clamped). Returns the
/// first new element; null when `n` is not positive or memory fails.
void *lumofw_array_insert(LumofwArray *array, int index, int n, const void *source);
void *lumofw_array_append(LumofwArray *array, int n, const void *source);
/// Removes up to `n` elements from `index` on; a negative index counts as 0.
void lumofw_array_remove(LumofwArray *array, int index, int n);
/// Removes all elements and keeps the storage.
void lumofw_array_clear(LumofwArray *array);

namespace lumofw {

/// An array of `T` that frees its storage.
template <typename T>
struct Array : Scoped<LumofwArray, lumofw_array_free>
{
    explicit Array(std::uint16_t step = 0) { lumofw_array_init(this, sizeof(T), step); }

    T *begin() const { return static_cast<T *>(data); }
    T *end() const { return begin() + count; }
};

} // namespace lumofw
