#include "platform/windows/hidden_window.h"

#include "platform/windows/error.h"

namespace platform {

Result<std::unique_ptr<HiddenWindow>> HiddenWindow::create(Handler handler)
{
    std::unique_ptr<HiddenWindow> window(new HiddenWindow(std::move(handler)));
    if (const Result<> opened = window->m_thread.call([&] { return window->open(); }); !opened)
        return opened.error();
    return window;
}

HiddenWindow::HiddenWindow(Handler handler)
    : m_handler(std::move(handler))
{}

HiddenWindow::~HiddenWindow()
{
    if (m_handle)
        m_thread.call([this] { DestroyWindow(m_handle); });
}

Result<> HiddenWindow::open()
{
    WNDCLASSW type{};
    type.lpfnWndProc = receive;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = L"LumoHiddenWindow";
    if (!RegisterClassW(&type) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return systemError();

    m_handle = CreateWindowExW(WS_EX_TOOLWINDOW, type.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 0, 0,
                               nullptr, nullptr, type.hInstance, nullptr);
    if (!m_handle)
        return systemError();
    SetWindowLongPtrW(m_handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return {};
}

LRESULT CALLBACK HiddenWindow::receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const auto *self =
            reinterpret_cast<HiddenWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        self->m_handler(message, wParam, lParam);
    // A tool that closes all our windows must not leave a program that runs on without this one.
    return message == WM_CLOSE ? 0 : DefWindowProcW(window, message, wParam, lParam);
}

} // namespace platform
