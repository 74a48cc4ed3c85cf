#include "lumofw/base/init.h"

#include "lumofw/base/base_modules.h"
#include "lumofw/base/trace.h"
#include "platform/sockets.h"

namespace {

int startSockets(void *)
{
    const auto started = platform::startSockets();
    if (started)
        return LUMOFW_OK;
    LUMOFW_LOG_ERROR("LumofwBase", "SocketInit: WSAStartup failed with error: %d",
                     started.error().code);
    return LUMOFW_ERROR_IO;
}

const LumofwModuleDescriptor traceModule{"LumofwBase/Trace"};
const LumofwModuleDescriptor socketModule{"LumofwBase/Socket", startSockets, platform::stopSockets};

} // namespace

const LumofwModuleDescriptor *const lumofw::baseModules[] = {
    &traceModule, &socketModule, &threadModule, &timerModule, nullptr,
};

int lumofw_base_init(void *argument)
{
    return lumofw_module_list_init(lumofw::baseModules, argument);
}

void lumofw_base_deinit()
{
    lumofw_module_list_deinit(lumofw::baseModules);
}
