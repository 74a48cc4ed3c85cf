#pragma once

#include "lumofw/base/status.h"

#include <cstddef>

/// A named unit of the framework. Every function may be null; its data starts zero-filled.
struct LumofwModuleDescriptor
{
    const char *name;
    int (*staticInit)(void *argument) = nullptr;
    void (*staticDeinit)() = nullptr;
    std::size_t staticSize = 0; ///< bytes of process-wide data
    int (*threadInit)() = nullptr;
    void (*threadDeinit)() = nullptr;
    std::size_t tlsSize = 0; ///< bytes of per-thread data
};

/// A constant array of modules that ends with null.
using LumofwModuleList = const LumofwModuleDescriptor *const *;

// Lists are initialised and de-initialised on one thread while no framework thread runs.

/// Initialises the modules in order and attaches the calling thread. A failure undoes everything
/// and gives the failing code. A list that is already initialised is left as it is.
int lumofw_module_list_init(LumofwModuleList list, void *argument);
/// Detaches the calling thread and takes the modules down in reverse order.
void lumofw_module_list_deinit(LumofwModuleList list);

/// Gives the calling thread its per-thread data of the list and runs the modules' thread init.
int lumofw_thread_attach(LumofwModuleList list);
void lumofw_thread_detach(LumofwModuleList list);

// A module's data; null, with a line in the trace, when it cannot be found.
void *lumofw_module_static_data(const LumofwModuleDescriptor *module);
void *lumofw_module_tls_data(const LumofwModuleDescriptor *module);

namespace lumofw {

template <typename T>
T *staticData(const LumofwModuleDescriptor &module)
{
    return static_cast<T *>(lumofw_module_static_data(&module));
}

template <typename T>
T *threadData(const LumofwModuleDescriptor &module)
{
    return static_cast<T *>(lumofw_module_tls_data(&module));
}

} // namespace lumofw
