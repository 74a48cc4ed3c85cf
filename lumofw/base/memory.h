#pragma once

#include "lumofw/base/status.h"

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

// The framework's heap. Blocks are released with std::free.
void *lumofw_malloc(std::size_t size);
void *lumofw_calloc(std::size_t count, std::size_t size);
void *lumofw_realloc(void *block, std::size_t size);

namespace lumofw {

template <auto Release>
struct Releaser
{
    template <typename T>
    void operator()(T *object) const
    {
        Release(object);
    }
};

/// Owns an object that the procedural interface releases with the function `Release`.
template <typename T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

inline void freeBlock(void *block)
{
    std::free(block);
}

/// Owns a block of the framework's heap.
template <typename T>
using Block = Handle<T, freeBlock>;

/// A zero-filled plain record that is released with the function `Release` when it goes out of
/// scope. It is passed to the record's functions like the record itself.
template <typename Record, void (*Release)(Record *)>
struct Scoped : Record
{
    Scoped()
        : Record{}
    {}
    ~Scoped() { Release(this); }
    Scoped(const Scoped &) = delete;
    Scoped &operator=(const Scoped &) = delete;
};

/// Base of objects on the framework's heap: `new` gives null when memory fails.
struct HeapObject
{
    static void *operator new(std::size_t size) noexcept { return lumofw_malloc(size); }
    static void operator delete(void *block) noexcept { freeBlock(block); }
};

/// The status of `work`, which may use standard containers; their memory failure becomes a status.
template <typename Work>
int statusOf(Work &&work)
{
    try {
        return work();
    } catch (const std::bad_alloc &) {
        return LUMOFW_ERROR_NO_MEMORY;
    }
}

/// A NUL-terminated copy of `length` bytes; null when memory fails.
Block<char> copyText(const char *text, std::size_t length);

/// The smallest multiple of `step` that is not below `size`.
constexpr std::size_t roundUp(std::size_t size, std::size_t step)
{
    return (size + step - 1) / step * step;
}

} // namespace lumofw
