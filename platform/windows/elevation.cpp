#include "platform/elevation.h"

#include "platform/windows/shell_execute.h"

namespace platform {

bool callsForElevation(const Error &error)
{
    constexpr int elevationRequired = 740; // Not in the headers of every MinGW-w64.
    return error.code == elevationRequired || error.code == ERROR_ACCESS_DENIED;
}

Result<> startElevated(const std::filesystem::path &program,
                       const std::vector<std::string> &arguments)
{
    return shellExecute(L"runas", program, joinArguments(arguments), SW_SHOWNA);
}

} // namespace platform
