#include "platform/autostart.h"

#include "platform/linux/desktop_entry.h"
#include "platform/linux/error.h"
#include "platform/linux/xdg.h"

#include <fstream>

namespace platform {
namespace {

Result<std::filesystem::path> entryPath(const std::string &name)
{
    const auto folder = xdg::configHome();
    if (!folder)
        return folder.error();
    return *folder / "autostart" / (name + ".desktop");
}

} // namespace

bool hasAutostartEntry(const std::string &name)
{
    const auto path = entryPath(name);
    if (!path)
        return false;

    // A desktop's own settings switch an entry off by hiding it.
    const DesktopEntry entry(*path);
    return !entry.command().empty() && entry.value("Hidden") != "true";
}

Result<> setAutostartEntry(const std::string &name, const std::filesystem::path &program,
                           const std::string &options)
{
    const auto path = entryPath(name);
    if (!path)
        return path.error();

    std::error_code error;
    std::filesystem::create_directories(path->parent_path(), error);
    if (error)
        return systemError(error.value());

    std::ofstream file(*path);
    file << "[Desktop Entry]\nType=Application\nName=" << name
         << "\nExec=" << DesktopEntry::quoteArgument(program.string())
         << (options.empty() ? "" : " ") << options << '\n';
    file.close();
    if (file)
        return {};

    Error failure = systemError();
    std::filesystem::remove(*path, error);
    return failure;
}

Result<> removeAutostartEntry(const std::string &name)
{
    const auto path = entryPath(name);
    if (!path)
        return path.error();

    std::error_code error;
    std::filesystem::remove(*path, error);
    if (error)
        return systemError(error.value());
    return {};
}

} // namespace platform
