#include "platform/c_runtime.h"

#include "platform/windows/text.h"

#include <io.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace {

Error runtimeError(int code = errno)
{
    return {code, std::generic_category().message(code)};
}

} // namespace

Result<std::FILE *> openStream(const std::filesystem::path &path, const std::string &mode)
{
    // "N" keeps the file from the programs that we start.
    if (std::FILE *stream = _wfopen(path.c_str(), toWide(mode + 'N').c_str()))
        return stream;
    return runtimeError();
}

Result<> flushToDisk(std::FILE *stream)
{
    if (std::fflush(stream) == 0 && _commit(_fileno(stream)) == 0)
        return {};
    return runtimeError();
}

Result<std::tm> localTime(std::time_t time)
{
    std::tm local{};
    if (const errno_t error = localtime_s(&local, &time))
        return runtimeError(error);
    return local;
}

} // namespace platform
