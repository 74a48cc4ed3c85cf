#include "lumofw/support/framework.h"

#include "lumofw/base/init.h"
#include "platform/debug_output.h"

#include <mutex>
#include <stdexcept>
#include <utility>

namespace {

std::mutex traceMutex;
std::vector<std::string> traceLines;

} // namespace

void platform::writeDebugOutput(const std::string &text)
{
    const std::lock_guard lock(traceMutex);
    traceLines.push_back(text);
}

support::Layer::Layer(int (*init)(void *), void (*deinit)())
    : m_deinit(deinit)
{
    if (const int status = init(nullptr))
        throw std::runtime_error("layer initialisation gave " + std::to_string(status));
}

support::BaseLayer::BaseLayer()
    : Layer(lumofw_base_init, lumofw_base_deinit)
{
    takeTrace();
}

std::vector<std::string> support::takeTrace()
{
    const std::lock_guard lock(traceMutex);
    return std::exchange(traceLines, {});
}
