#include "platform/debug_output.h"

#include <cstdio>

namespace platform {

void writeDebugOutput(const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace platform
