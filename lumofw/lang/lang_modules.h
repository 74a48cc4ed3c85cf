#pragma once

#include "lumofw/base/module.h"

namespace lumofw {

extern const LumofwModuleDescriptor langModule;
extern const LumofwModuleDescriptor g2pModule;

} // namespace lumofw
