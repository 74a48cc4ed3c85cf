#pragma once

#include "platform/result.h"

#include <filesystem>

namespace platform {

/// The folder in which programs keep the current user's data.
Result<std::filesystem::path> applicationDataFolder();

} // namespace platform
