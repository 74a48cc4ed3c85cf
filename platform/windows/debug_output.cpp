#include "platform/debug_output.h"

#include "platform/windows/text.h"

#include <windows.h>

namespace platform {

void writeDebugOutput(const std::string &text)
{
    OutputDebugStringW(toWide(text).c_str());
}

} // namespace platform
