#pragma once

#include "platform/result.h"

#include <filesystem>

/// Does with a file what the user's desktop would. Neither call waits for what it has started.
namespace platform {

/// Starts a program, follows a shortcut, or opens a document or a folder.
Result<> shellOpen(const std::filesystem::path &file);

/// Shows a folder in the file manager.
Result<> shellExplore(const std::filesystem::path &folder);

} // namespace platform
