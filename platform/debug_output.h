#pragma once

#include <string>

namespace platform {

/// Shows a text, as it is, to whoever is debugging the process. Any thread may call it.
void writeDebugOutput(const std::string &text);

} // namespace platform
