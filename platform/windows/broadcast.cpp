#include "platform/broadcast.h"

#include "platform/windows/error.h"
#include "platform/windows/hidden_window.h"
#include "platform/windows/text.h"

namespace platform {
namespace {

struct WindowListener final : BroadcastListener
{
    std::unique_ptr<HiddenWindow> window;
};

} // namespace

Result<> broadcast(const std::string &name)
{
    const UINT message = RegisterWindowMessageW(toWide(name).c_str());
    return checked(message && PostMessageW(HWND_BROADCAST, message, 0, 0));
}

Result<std::unique_ptr<BroadcastListener>> listenForBroadcast(const std::string &name,
                                                              std::function<void()> handler)
{
    const UINT awaited = RegisterWindowMessageW(toWide(name).c_str());
    if (!awaited)
        return systemError();

    auto window =
        HiddenWindow::create([awaited, handler = std::move(handler)](UINT message, WPARAM, LPARAM) {
            if (message == awaited)
                handler();
        });
    if (!window)
        return window.error();

    auto listener = std::make_unique<WindowListener>();
    listener->window = *std::move(window);
    return {std::move(listener)};
}

} // namespace platform
