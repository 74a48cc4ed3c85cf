#include "platform/elevation.h"

#include "platform/linux/error.h"

namespace platform {

bool callsForElevation(const Error &)
{
    return false;
}

Result<> startElevated(const std::filesystem::path &, const std::vector<std::string> &)
{
    return systemError(ENOTSUP);
}

} // namespace platform
