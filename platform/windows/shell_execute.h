#pragma once

#include "platform/result.h"

#include <windows.h>

#include <filesystem>
#include <vector>

namespace platform {

/// A null verb is the file's default one. The shell shows no error box, which a switch user could
/// not dismiss.
Result<> shellExecute(const wchar_t *verb, const std::filesystem::path &file,
                      const std::string &parameters, int showCommand, ULONG moreFlags = 0);

/// The parameters from which a program reads exactly these arguments.
std::string joinArguments(const std::vector<std::string> &arguments);

} // namespace platform
