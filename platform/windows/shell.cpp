#include "platform/shell.h"

#include "platform/windows/shell_execute.h"

namespace platform {

Result<> shellOpen(const std::filesystem::path &file)
{
    return shellExecute(L"Open", file, {}, SW_SHOW);
}

Result<> shellStart(const std::filesystem::path &program, const std::vector<std::string> &arguments)
{
    return shellExecute(nullptr, program, joinArguments(arguments), SW_SHOWNA);
}

Result<> shellExplore(const std::filesystem::path &folder)
{
    return shellExecute(L"Explore", folder, {}, SW_SHOW);
}

} // namespace platform
