#include "platform/windows/shell_execute.h"

#include "platform/command_line.h"
#include "platform/windows/error.h"
#include "platform/windows/text.h"

#include <shellapi.h>

namespace platform {

Result<> shellExecute(const wchar_t *verb, const std::filesystem::path &file,
                      const std::string &parameters, int showCommand, ULONG moreFlags)
{
    const std::wstring path = nativePath(file);
    const std::wstring wideParameters = toWide(parameters);

    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    request.fMask = SEE_MASK_FLAG_NO_UI | moreFlags;
    request.lpVerb = verb;
    request.lpFile = path.c_str();
    request.lpParameters = parameters.empty() ? nullptr : wideParameters.c_str();
    request.nShow = showCommand;
    return checked(ShellExecuteExW(&request));
}

std::string joinArguments(const std::vector<std::string> &arguments)
{
    std::string parameters;
    for (const std::string &argument : arguments) {
        if (!parameters.empty())
            parameters += ' ';
        // Some programs take their command line apart themselves, and expect their options bare.
        const bool plain =
            !argument.empty() && argument.find_first_of(" \t\r\n\"") == argument.npos;
        parameters += plain ? argument : quoteForShell(argument);
    }
    return parameters;
}

} // namespace platform
