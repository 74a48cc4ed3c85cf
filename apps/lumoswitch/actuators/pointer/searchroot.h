#pragma once

#include "platform/ui_automation.h"

inline constexpr char onScreenKeyboardId[] = "InputFrameWindow";

/// What the user is working in: the foreground window, unless a context menu, the on-screen
/// keyboard, the desktop's icons or the start menu is what they see.
std::optional<platform::UiElement>
chooseSearchRoot(platform::UiAutomation &automation,
                 const std::optional<platform::UiElement> &previousRoot);
