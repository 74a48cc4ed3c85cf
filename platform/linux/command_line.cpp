#include "platform/command_line.h"

#include <string_view>

namespace platform {

std::string quoteForShell(const std::string &argument)
{
    std::string quoted = "\"";
    for (const char character : argument) {
        if (character == '!') {
            // Only single quotes stop an interactive shell's history expansion.
            quoted += R"("'!'")";
            continue;
        }
        if (std::string_view(R"("$\`)").find(character) != std::string_view::npos)
            quoted += '\\';
        quoted += character;
    }
    return quoted + '"';
}

} // namespace platform
