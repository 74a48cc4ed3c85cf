#pragma once

#include "lumofw/base/module.h"

namespace lumofw {

extern const LumofwModuleDescriptor threadModule;
extern const LumofwModuleDescriptor timerModule;

/// The base layer's list, to which every framework thread attaches.
extern const LumofwModuleDescriptor *const baseModules[];

} // namespace lumofw
