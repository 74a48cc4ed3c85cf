#pragma once

#include "platform/result.h"
#include "platform/windows/message_thread.h"

namespace platform {

/// A desktop-wide hook on a thread of its own: Windows holds up the user's input until a hook has
/// answered, and silently removes one that is slow.
class LowLevelHook
{
public:
    /// Is given an event and the way to show it to the older hooks, whose verdict that returns.
    /// True swallows the event.
    using Procedure =
        std::function<bool(WPARAM message, LPARAM event, const std::function<bool()> &passOn)>;

    /// `type` is WH_KEYBOARD_LL or WH_MOUSE_LL.
    static Result<std::unique_ptr<LowLevelHook>> install(int type, Procedure procedure);
    ~LowLevelHook();

private:
    explicit LowLevelHook(Procedure procedure);
    static LRESULT CALLBACK receive(int code, WPARAM message, LPARAM event);

    const Procedure m_procedure;
    HHOOK m_handle = nullptr;
    MessageThread m_thread;
};

} // namespace platform
