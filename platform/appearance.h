#pragma once

#include "platform/result.h"

#include <chrono>

/// How the desktop looks. On a system that lacks a setting, reading and writing it both fail.
namespace platform {

/// Whether windows can be transparent just now.
Result<bool> isComposited();

/// True on a system that cannot run without composition, where `isComposited` need not be asked.
bool isAlwaysComposited();

Result<bool> isHighContrastOn();

/// Holds for this log-on only.
Result<> setHighContrast(bool on);

/// How long the pointer hovers over the task bar before a window's preview shows. Zero stands for
/// the system's own choice.
Result<std::chrono::milliseconds> taskbarPreviewDelay();
Result<> setTaskbarPreviewDelay(std::chrono::milliseconds delay);

} // namespace platform
