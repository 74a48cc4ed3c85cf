#pragma once

#include <string>

namespace platform {

/// The text in double quotes, so that the user's shell takes it as one argument, unchanged.
std::string quoteForShell(const std::string &argument);

} // namespace platform
