#include "core/app/runtime.h"

#include "core/exception.h"
#include "lumofw/audio/init.h"
#include "lumofw/base/init.h"
#include "lumofw/lang/init.h"
#include "platform/com.h"

namespace {

struct FrameworkLayer
{
    const char *initName;
    int (*init)(void *);
    void (*deinit)();
};

constexpr FrameworkLayer frameworkLayers[] = {
    {"lumofw_base_init", lumofw_base_init, lumofw_base_deinit},
    {"lumofw_audio_init", lumofw_audio_init, lumofw_audio_deinit},
    {"lumofw_lang_init", lumofw_lang_init, lumofw_lang_deinit},
};

} // namespace

Runtime::~Runtime()
{
    for (auto stop = m_stopFunctions.rbegin(); stop != m_stopFunctions.rend(); ++stop)
        (*stop)();
}

void Runtime::start()
{
    for (const FrameworkLayer &layer : frameworkLayers) {
        // Also a layer that fails may have started some of its modules.
        m_stopFunctions.push_back(layer.deinit);
        if (const int status = layer.init(nullptr); status != 0)
            throw Exception(QString::asprintf("main: %s: %i", layer.initName, status));
    }

    if (const auto result = platform::initialiseCom(); !result)
        throw WinapiException("main: CoInitialize", result.error());
    m_stopFunctions.push_back(platform::uninitialiseCom);
}
