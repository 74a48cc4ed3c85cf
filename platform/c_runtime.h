#pragma once

#include "platform/result.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

// Calls of the C run time whose standard forms fall short. Error codes are `errno` values.

namespace platform {

/// As std::fopen, for any path that the system can name. The caller closes the stream.
Result<std::FILE *> openStream(const std::filesystem::path &path, const std::string &mode);

/// As std::fflush, but returns only when the bytes would survive a power cut.
Result<> flushToDisk(std::FILE *stream);

/// As std::localtime, but safe on any thread.
Result<std::tm> localTime(std::time_t time);

} // namespace platform
