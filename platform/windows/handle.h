#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace platform {

template <auto release>
struct Releaser
{
    template <typename T>
    void operator()(T *resource) const
    {
        release(resource);
    }
};

/// Owns a handle or a pointer that the given function releases. Null stands for none.
template <typename Pointer, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, Releaser<release>>;

using Handle = Owned<HANDLE, CloseHandle>;

} // namespace platform
