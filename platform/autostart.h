#pragma once

#include "platform/result.h"

#include <filesystem>

/// The programs that start when the current user logs on, each under a name.
namespace platform {

bool hasAutostartEntry(const std::string &name);

/// `options` are plain words that need no quoting, parted by blanks.
Result<> setAutostartEntry(const std::string &name, const std::filesystem::path &program,
                           const std::string &options);

/// Succeeds also when there is no such entry.
Result<> removeAutostartEntry(const std::string &name);

} // namespace platform
