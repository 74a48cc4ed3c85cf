#include "platform/elevation.h"

#include "platform/windows/shell_execute.h"

namespace platform {

bool callsForElevation(const Error &error)
{
    return error.code == ERROR_ELEVATION_REQUIRED || error.code == ERROR_ACCESS_DENIED;
}

Result<> startElevated(const std::filesystem::path &program,
                       const std::vector<std::string> &arguments)
{
    return shellExecute(L"runas", program, joinArguments(arguments), SW_SHOWNA);
}

} // namespace platform
