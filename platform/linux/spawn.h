#pragma once

#include "platform/result.h"

#include <filesystem>
#include <vector>

namespace platform {

/// Starts a program, looked for in the search path, that lives on its own. No shell is involved.
Result<> spawnDetached(std::vector<std::string> command,
                       const std::filesystem::path &workingFolder = {});

} // namespace platform
