#include "platform/linux/xdg.h"

#include "platform/linux/error.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace platform::xdg {
namespace {

using std::filesystem::path;

/// The standard tells to ignore a relative path.
std::optional<path> absolutePathIn(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && value[0] == '/' ? std::optional<path>(value) : std::nullopt;
}

Result<path> baseFolder(const char *variable, const char *defaultInHome)
{
    if (const auto folder = absolutePathIn(variable))
        return *folder;
    if (const auto home = absolutePathIn("HOME"))
        return *home / defaultInHome;
    return systemError(ENOENT);
}

} // namespace

Result<path> dataHome()
{
    return baseFolder("XDG_DATA_HOME", ".local/share");
}

Result<path> configHome()
{
    return baseFolder("XDG_CONFIG_HOME", ".config");
}

Result<path> runtimeFolder()
{
    const path folder =
        absolutePathIn("XDG_RUNTIME_DIR").value_or("/tmp/lumo-runtime-" + std::to_string(getuid()));
    if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return systemError();

    // Anybody can create a name in /tmp before we do.
    struct stat status = {};
    if (lstat(folder.c_str(), &status) != 0)
        return systemError();
    if (!S_ISDIR(status.st_mode) || status.st_uid != getuid())
        return systemError(EACCES);
    return folder;
}

} // namespace platform::xdg
