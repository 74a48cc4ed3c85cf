#pragma once

// The audio manager: the registry of module classes, and the making of their instances.

#include "lumofw/audio/path/module.h"
#include "lumofw/base/memory.h"
#include "lumofw/base/module.h"

struct LumofwAudioModuleClass
{
    const char *name;
    LumofwAudioModule *(*instantiate)();
};

/// Registering a name twice does nothing. The record must outlive its registration.
int lumofw_audio_class_register(const LumofwAudioModuleClass *moduleClass);
void lumofw_audio_class_unregister(const LumofwAudioModuleClass *moduleClass);

/// A new module, or null when the class is unknown or the module cannot be made.
LumofwAudioModule *lumofw_audio_module_create(const char *className, const char *instanceName,
                                              const LumofwJsonValue *argument);
/// The module must not be in a path.
void lumofw_audio_module_destroy(LumofwAudioModule *module);

namespace lumofw {

using AudioModulePtr = Handle<LumofwAudioModule, lumofw_audio_module_destroy>;

extern const LumofwModuleDescriptor audioManagerModule;

/// The class record of a module type that names itself in `className`.
template <typename Module>
inline constexpr LumofwAudioModuleClass classOf{Module::className,
                                                []() -> LumofwAudioModule * { return new Module; }};

/// A framework module that keeps the class of `Module` registered.
template <typename Module>
constexpr LumofwModuleDescriptor registrarOf(const char *name)
{
    return {name, [](void *) { return lumofw_audio_class_register(&classOf<Module>); },
            [] { lumofw_audio_class_unregister(&classOf<Module>); }};
}

} // namespace lumofw
