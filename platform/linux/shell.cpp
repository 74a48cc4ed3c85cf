#include "platform/shell.h"

#include "platform/linux/desktop_entry.h"
#include "platform/linux/error.h"
#include "platform/linux/spawn.h"

#include <unistd.h>

#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// On some file systems every document is marked executable, so the content has a say.
bool isProgram(const fs::path &file)
{
    std::error_code error;
    if (!fs::is_regular_file(file, error) || access(file.c_str(), X_OK) != 0)
        return false;
    std::string start(4, '\0');
    std::ifstream(file).read(start.data(), 4);
    return start == "\177ELF" || start.compare(0, 2, "#!") == 0;
}

Result<> followShortcut(const DesktopEntry &entry)
{
    if (entry.value("Type") != "Link")
        return spawnDetached(entry.command(), entry.value("Path"));

    const std::string url = entry.value("URL");
    if (url.empty() || url[0] == '-')
        return systemError(EINVAL);
    return spawnDetached({"xdg-open", url});
}

} // namespace

Result<> shellOpen(const fs::path &file)
{
    // An absolute path is neither taken for an option nor looked for in the search path.
    std::error_code error;
    const fs::path target = fs::canonical(file, error);
    if (error)
        return systemError(error.value());

    if (file.extension() == ".desktop" || target.extension() == ".desktop")
        return followShortcut(DesktopEntry(target));
    if (isProgram(target))
        return shellStart(file, {});
    return spawnDetached({"xdg-open", target});
}

Result<> shellStart(const fs::path &program, const std::vector<std::string> &arguments)
{
    std::error_code error;
    std::vector<std::string> command{fs::absolute(program, error)};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return spawnDetached(std::move(command));
}

Result<> shellExplore(const fs::path &folder)
{
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return systemError(error ? error.value() : ENOTDIR);
    return spawnDetached({"xdg-open", fs::absolute(folder, error)});
}

} // namespace platform
