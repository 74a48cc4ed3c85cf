#include "lumofw/audio/init.h"

#include "lumofw/base/module.h"

namespace {

const LumofwModuleDescriptor *const audioModules[] = {
    nullptr,
};

} // namespace

int lumofw_audio_init(void *argument)
{
    return lumofw_module_list_init(audioModules, argument);
}

void lumofw_audio_deinit()
{
    lumofw_module_list_deinit(audioModules);
}
