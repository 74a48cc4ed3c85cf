#include "platform/command_line.h"

namespace platform {

// By the rules of CommandLineToArgvW: a backslash is special only in a run that ends at a quote.
std::string quoteForShell(const std::string &argument)
{
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char character : argument) {
        if (character == '"')
            quoted.append(backslashes + 1, '\\');
        backslashes = character == '\\' ? backslashes + 1 : 0;
        quoted += character;
    }
    return quoted.append(backslashes, '\\') + '"';
}

} // namespace platform
