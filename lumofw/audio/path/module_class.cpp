#include "lumofw/audio/path/module_class.h"

#include "lumofw/base/hash_map.h"
#include "lumofw/base/trace.h"

using namespace lumofw;

namespace {

constexpr int registryBuckets = 8;

LumofwHashMap *registry()
{
    return staticData<LumofwHashMap>(audioManagerModule);
}

int createRegistry(void *)
{
    lumofw_hashmap_init(registry(), sizeof(const LumofwAudioModuleClass *), registryBuckets);
    return LUMOFW_OK;
}

void freeRegistry()
{
    lumofw_hashmap_free(registry());
}

const LumofwAudioModuleClass *findClass(const char *name)
{
    const LumofwHashMap *classes = registry();
    void *entry = classes && name ? lumofw_hashmap_find(classes, name, 0) : nullptr;
    return entry ? *static_cast<const LumofwAudioModuleClass **>(entry) : nullptr;
}

} // namespace

const LumofwModuleDescriptor lumofw::audioManagerModule{audioManagerTag, createRegistry,
                                                        freeRegistry, sizeof(LumofwHashMap)};

int lumofw_audio_class_register(const LumofwAudioModuleClass *moduleClass)
{
    if (findClass(moduleClass->name))
        return LUMOFW_OK;
    return lumofw_hashmap_set(registry(), moduleClass->name, 0, &moduleClass);
}

void lumofw_audio_class_unregister(const LumofwAudioModuleClass *moduleClass)
{
    lumofw_hashmap_remove(registry(), moduleClass->name, 0);
}

LumofwAudioModule *lumofw_audio_module_create(const char *className, const char *instanceName,
                                              const LumofwJsonValue *argument)
{
    AudioModulePtr module;
    const int status = statusOf([&]() -> int {
        const LumofwAudioModuleClass *moduleClass = findClass(className);
        if (!moduleClass)
            return LUMOFW_ERROR_INVALID;
        module.reset(moduleClass->instantiate());
        module->moduleClass = moduleClass;
        module->name = instanceName ? instanceName : "";
        return module->create(argument);
    });
    if (status == LUMOFW_OK)
        return module.release();
    LUMOFW_LOG_ERROR(audioManagerTag, "Audio module '%s' creation failed.",
                     className ? className : "");
    return nullptr;
}

void lumofw_audio_module_destroy(LumofwAudioModule *module)
{
    delete module;
}
