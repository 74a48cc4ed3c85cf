#include "platform/file_info.h"

#include "platform/linux/desktop_entry.h"

#include <gio/gio.h>

#include <fstream>

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string translatedName(const DesktopEntry &entry)
{
    for (const char *const *language = g_get_language_names(); *language; ++language) {
        if (std::string name = entry.value("Name[" + std::string(*language) + ']'); !name.empty())
            return name;
    }
    return entry.value("Name");
}

/// The icon that a desktop entry names: a path, or a name of the theme or of the shared pixmaps.
void addEntryIcon(FileIcon &icon, const std::string &name)
{
    if (fs::path(name).is_absolute()) {
        icon.file = name;
        return;
    }
    icon.themeNames.push_back(name);
    std::error_code ignored;
    for (const char *extension : {"", ".png", ".svg", ".xpm"}) {
        const fs::path pixmap = "/usr/share/pixmaps/" + name + extension;
        if (icon.file.empty() && fs::is_regular_file(pixmap, ignored))
            icon.file = pixmap;
    }
}

void addTypeIcons(FileIcon &icon, const char *contentType)
{
    g_autoptr(GIcon) themed = g_content_type_get_icon(contentType);
    if (!G_IS_THEMED_ICON(themed))
        return;
    for (const char *const *name = g_themed_icon_get_names(G_THEMED_ICON(themed)); *name; ++name)
        icon.themeNames.emplace_back(*name);
}

} // namespace

FileInfo describeFile(const fs::path &file)
{
    std::error_code ignored;
    // By the name alone: the file may lie on a slow or absent drive.
    g_autofree char *contentType = fs::is_directory(file, ignored)
                                       ? g_strdup("inode/directory")
                                       : g_content_type_guess(file.c_str(), nullptr, 0, nullptr);
    g_autofree char *typeName = g_content_type_get_description(contentType);
    g_autofree char *fileName = g_filename_display_basename(file.c_str());

    FileInfo info{fileName, typeName, {}};
    if (file.extension() == ".desktop" && fs::is_regular_file(file, ignored)) {
        const DesktopEntry entry(file);
        if (const std::string name = translatedName(entry); !name.empty())
            info.displayName = name;
        if (const std::string icon = entry.value("Icon"); !icon.empty())
            addEntryIcon(info.icon, icon);
    }
    addTypeIcons(info.icon, contentType);
    return info;
}

void applyFolderDescription(const fs::path &desktopIni)
{
    // File managers here make nothing of the description, but hide what ".hidden" lists.
    const fs::path list = desktopIni.parent_path() / ".hidden";
    std::error_code ignored;
    if (!fs::exists(list, ignored))
        std::ofstream(list) << desktopIni.filename().string() << '\n';
}

} // namespace platform
