#include "platform/linux/pulse_connection.h"

#include <chrono>

namespace platform {
namespace {

constexpr std::chrono::seconds answerTimeout{5};
constexpr int pollMicroseconds = 100'000;

void closeContext(pa_context *context)
{
    pa_context_disconnect(context);
    pa_context_unref(context);
}

} // namespace

Error pulseError(int code)
{
    return {code, pa_strerror(code)};
}

PulseConnection::PulseConnection()
    : m_loop(pa_mainloop_new(), pa_mainloop_free)
    , m_context(nullptr, closeContext)
{}

Result<> PulseConnection::connect()
{
    if (!m_loop)
        return pulseError(PA_ERR_INTERNAL);
    dispatch();
    if (!isAlive()) {
        m_context.reset(pa_context_new(pa_mainloop_get_api(m_loop.get()), "Sorvane Switch"));
        if (!m_context || pa_context_connect(context(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr))
            return lastError();
    }
    return waitFor([this] { return pa_context_get_state(context()) == PA_CONTEXT_READY; });
}

void PulseConnection::dispatch()
{
    while (pa_mainloop_iterate(m_loop.get(), 0, nullptr) > 0) {
    }
}

Result<> PulseConnection::waitFor(const std::function<bool()> &condition)
{
    const auto deadline = std::chrono::steady_clock::now() + answerTimeout;
    while (!condition()) {
        if (!isAlive())
            return lastError();
        if (std::chrono::steady_clock::now() > deadline)
            return pulseError(PA_ERR_TIMEOUT);
        if (pa_mainloop_prepare(m_loop.get(), pollMicroseconds) < 0
            || pa_mainloop_poll(m_loop.get()) < 0 || pa_mainloop_dispatch(m_loop.get()) < 0)
            return pulseError(PA_ERR_INTERNAL);
    }
    return {};
}

Error PulseConnection::lastError() const
{
    return pulseError(m_context ? pa_context_errno(context()) : PA_ERR_INTERNAL);
}

bool PulseConnection::isAlive() const
{
    return m_context && PA_CONTEXT_IS_GOOD(pa_context_get_state(context()));
}

} // namespace platform
