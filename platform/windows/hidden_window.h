#pragma once

#include "platform/result.h"
#include "platform/windows/message_thread.h"

#include <memory>

namespace platform {

/// A window that is never shown, on a thread of its own. It is a top-level window, since
/// broadcasts pass a message-only one by.
class HiddenWindow
{
public:
    /// Sees every message, and swallows none.
    using Handler = std::function<void(UINT message, WPARAM, LPARAM)>;

    static Result<std::unique_ptr<HiddenWindow>> create(Handler handler);
    ~HiddenWindow();

    HWND handle() const { return m_handle; }

private:
    explicit HiddenWindow(Handler handler);
    Result<> open();
    static LRESULT CALLBACK receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    const Handler m_handler;
    HWND m_handle = nullptr;
    MessageThread m_thread;
};

} // namespace platform
