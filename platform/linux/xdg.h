#pragma once

#include "platform/result.h"

#include <filesystem>

namespace platform::xdg {

/// The folders of the XDG base directory standard. They need not exist yet.
Result<std::filesystem::path> dataHome();
Result<std::filesystem::path> configHome();

/// A folder that only the current user can enter, for locks and sockets. It exists.
Result<std::filesystem::path> runtimeFolder();

} // namespace platform::xdg
