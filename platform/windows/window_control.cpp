#include "platform/window_control.h"

#include "platform/windows/error.h"

namespace platform {
namespace {

HWND handleOf(WindowId window)
{
    return reinterpret_cast<HWND>(window);
}

std::optional<WindowId> topLevelOf(HWND window)
{
    if (!window)
        return std::nullopt;
    const HWND root = GetAncestor(window, GA_ROOT);
    return reinterpret_cast<WindowId>(root ? root : window);
}

int showCommandFor(WindowControl::ShowState state)
{
    switch (state) {
    case WindowControl::ShowState::Maximized:
        return SW_MAXIMIZE;
    case WindowControl::ShowState::Minimized:
        return SW_MINIMIZE;
    case WindowControl::ShowState::Restored:
        break;
    }
    return SW_RESTORE;
}

Error noSuchWindow()
{
    return systemError(ERROR_INVALID_WINDOW_HANDLE);
}

class DesktopWindows final : public WindowControl
{
public:
    std::optional<WindowId> foregroundWindow() override
    {
        return topLevelOf(GetForegroundWindow());
    }

    std::optional<WindowId> windowAt(Point position) override
    {
        return topLevelOf(WindowFromPoint({position.x, position.y}));
    }

    Result<WindowId> focusWindow() override
    {
        GUITHREADINFO foreground{};
        foreground.cbSize = sizeof foreground;
        if (!GetGUIThreadInfo(0, &foreground))
            return systemError();
        if (!foreground.hwndFocus)
            return noSuchWindow();
        return reinterpret_cast<WindowId>(foreground.hwndFocus);
    }

    Result<> show(WindowId window, ShowState state) override
    {
        if (!IsWindow(handleOf(window)))
            return noSuchWindow();
        // The result only tells whether the window was visible before.
        ShowWindowAsync(handleOf(window), showCommandFor(state));
        return {};
    }

    Result<> activate(WindowId window) override
    {
        if (!IsWindow(handleOf(window)))
            return noSuchWindow();
        // A refusal sets no error code.
        if (!SetForegroundWindow(handleOf(window)))
            return systemError(ERROR_ACCESS_DENIED);
        return {};
    }

    Result<> close(WindowId window) override { return post(window, WM_CLOSE); }

    Result<> post(WindowId focus, unsigned message) override
    {
        // Without a window, the message would go to our own thread.
        if (!IsWindow(handleOf(focus)))
            return noSuchWindow();
        return checked(PostMessageW(handleOf(focus), message, 0, 0));
    }
};

} // namespace

std::unique_ptr<WindowControl> createWindowControl()
{
    return std::make_unique<DesktopWindows>();
}

} // namespace platform
