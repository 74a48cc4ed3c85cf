#pragma once

#include "platform/result.h"

#include <pulse/pulseaudio.h>

#include <functional>
#include <memory>

namespace platform {

/// A connection to the sound server. It has no thread: it works only inside the calls below.
class PulseConnection
{
public:
    PulseConnection();

    /// Connects unless connected, so a server that was restarted is found again.
    Result<> connect();

    /// Handles what has arrived and sends what is waiting, without blocking.
    void dispatch();

    /// Works until the condition holds. Fails when the server goes away or does not answer.
    Result<> waitFor(const std::function<bool()> &condition);

    pa_context *context() const { return m_context.get(); }
    Error lastError() const;

private:
    bool isAlive() const;

    std::unique_ptr<pa_mainloop, void (*)(pa_mainloop *)> m_loop;
    std::unique_ptr<pa_context, void (*)(pa_context *)> m_context;
};

Error pulseError(int code);

} // namespace platform
