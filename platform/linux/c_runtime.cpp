#include "platform/c_runtime.h"

#include "platform/linux/error.h"

#include <unistd.h>

namespace platform {

Result<std::FILE *> openStream(const std::filesystem::path &path, const std::string &mode)
{
    // "e" keeps the file from the programs that we start.
    if (std::FILE *stream = std::fopen(path.c_str(), (mode + 'e').c_str()))
        return stream;
    return systemError();
}

Result<> flushToDisk(std::FILE *stream)
{
    if (std::fflush(stream) == 0 && fsync(fileno(stream)) == 0)
        return {};
    return systemError();
}

Result<std::tm> localTime(std::time_t time)
{
    std::tm local{};
    if (localtime_r(&time, &local))
        return local;
    return systemError();
}

} // namespace platform
