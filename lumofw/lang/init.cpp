#include "lumofw/lang/init.h"

#include "lumofw/lang/lang_modules.h"

namespace {

const LumofwModuleDescriptor *const langModules[] = {
    &lumofw::langModule,
    &lumofw::g2pModule,
    nullptr,
};

} // namespace

int lumofw_lang_init(void *argument)
{
    return lumofw_module_list_init(langModules, argument);
}

void lumofw_lang_deinit()
{
    lumofw_module_list_deinit(langModules);
}
