#pragma once

#include "platform/result.h"

#include <filesystem>
#include <vector>

/// Does with a file what the user's desktop would. No call waits for what it has started.
namespace platform {

/// Starts a program, follows a shortcut, or opens a document or a folder.
Result<> shellOpen(const std::filesystem::path &file);

/// Starts a program without giving it the focus. Each argument arrives as it is given.
Result<> shellStart(const std::filesystem::path &program,
                    const std::vector<std::string> &arguments);

/// Shows a folder in the file manager.
Result<> shellExplore(const std::filesystem::path &folder);

} // namespace platform
