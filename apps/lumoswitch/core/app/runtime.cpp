#include "core/app/runtime.h"

#include "core/exception.h"
#include "platform/com.h"

Runtime::~Runtime()
{
    for (auto stop = m_stopFunctions.rbegin(); stop != m_stopFunctions.rend(); ++stop)
        (*stop)();
}

void Runtime::start()
{
    if (const auto result = platform::initialiseCom(); !result)
        throw WinapiException("main: CoInitialize", result.error());
    m_stopFunctions.push_back(platform::uninitialiseCom);
}
