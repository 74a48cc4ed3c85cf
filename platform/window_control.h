#pragma once

#include "platform/pointer.h"
#include "platform/result.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

using WindowId = std::uintptr_t;

/// Operates the windows of other programs. The requests are posted, so a program that hangs does
/// not hold up the caller, and their effect may show a moment later.
class WindowControl
{
public:
    enum class ShowState { Maximized, Minimized, Restored };
    enum Message : unsigned { Cut = 768, Copy = 769, Paste = 770 };

    virtual ~WindowControl() = default;

    /// Top-level windows. The bare desktop counts as one.
    virtual std::optional<WindowId> foregroundWindow() = 0;
    virtual std::optional<WindowId> windowAt(Point position) = 0;

    /// The control that receives the keys.
    virtual Result<WindowId> focusWindow() = 0;

    virtual Result<> show(WindowId window, ShowState state) = 0;
    virtual Result<> activate(WindowId window) = 0;
    /// Asks the window to close, as its close button does.
    virtual Result<> close(WindowId window) = 0;
    /// Has the control with the focus carry out a Message.
    virtual Result<> post(WindowId focus, unsigned message) = 0;
};

/// Never null: without a desktop it is the calls that fail.
std::unique_ptr<WindowControl> createWindowControl();

} // namespace platform
