#pragma once

#include "platform/result.h"

#include <filesystem>
#include <vector>

/// Starting a program with an administrator's rights. Not every system has that.
namespace platform {

/// Whether `shellStart` failed with this error for lack of rights that elevation would give.
bool callsForElevation(const Error &error);

/// As `shellStart`, after the system has asked for the user's consent.
Result<> startElevated(const std::filesystem::path &program,
                       const std::vector<std::string> &arguments);

} // namespace platform
