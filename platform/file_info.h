#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// A file's icon, in whichever form the system keeps it. All members may be empty.
struct FileIcon
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;   ///< 0xAARRGGBB, not premultiplied, top row first.
    std::filesystem::path file;          ///< A picture file.
    std::vector<std::string> themeNames; ///< Names in the desktop's icon theme, best first.
};

/// How the system's file manager presents a file.
struct FileInfo
{
    std::string displayName; ///< Never empty.
    std::string typeName;
    FileIcon icon;
};

FileInfo describeFile(const std::filesystem::path &file);

/// Has the file manager present a folder as the `desktop.ini` in it says, and hide that file.
/// The file is written in UTF-8, and may be recoded.
void applyFolderDescription(const std::filesystem::path &desktopIni);

} // namespace platform
