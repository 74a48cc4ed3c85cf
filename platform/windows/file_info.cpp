#include "platform/file_info.h"

#include "platform/windows/handle.h"
#include "platform/windows/text.h"

#include <shellapi.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

using Pixels = std::vector<std::uint32_t>;
constexpr std::uint32_t alphaBits = 0xFF000000;

Pixels pixelsOf(HBITMAP bitmap, int width, int height)
{
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height; // Top row first.
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;

    Pixels pixels(std::size_t(width) * height);
    const Owned<HDC, DeleteDC> context(CreateCompatibleDC(nullptr));
    GetDIBits(context.get(), bitmap, 0, height, pixels.data(), &format, DIB_RGB_COLORS);
    return pixels;
}

FileIcon pictureOf(HICON handle)
{
    ICONINFO parts{};
    if (!GetIconInfo(handle, &parts))
        return {};
    const Owned<HBITMAP, DeleteObject> colours(parts.hbmColor);
    const Owned<HBITMAP, DeleteObject> mask(parts.hbmMask);
    BITMAP size{};
    if (!colours || !GetObjectW(colours.get(), sizeof size, &size))
        return {};

    FileIcon icon;
    icon.width = size.bmWidth;
    icon.height = size.bmHeight;
    icon.pixels = pixelsOf(colours.get(), icon.width, icon.height);

    // An icon without an alpha channel is opaque where its mask is black.
    if (std::none_of(icon.pixels.begin(), icon.pixels.end(),
                     [](std::uint32_t pixel) { return pixel & alphaBits; })) {
        const Pixels holes = pixelsOf(mask.get(), icon.width, icon.height);
        for (std::size_t i = 0; i < holes.size(); ++i)
            icon.pixels[i] |= holes[i] & ~alphaBits ? 0 : alphaBits;
    }
    return icon;
}

/// The shell reads the file in the ANSI code page or in UTF-16, which alone can name every path.
void recodeForShell(const std::filesystem::path &desktopIni)
{
    std::ifstream input(desktopIni, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(input), {});
    input.close();

    const std::wstring wide = toWide(text);
    const bool isAscii = wide.size() == text.size();
    if (isAscii || toUtf8(wide) != text)
        return;
    const std::wstring marked = L'\xFEFF' + wide;
    std::ofstream(desktopIni, std::ios::binary)
        .write(reinterpret_cast<const char *>(marked.data()), marked.size() * sizeof(wchar_t));
}

} // namespace

FileInfo describeFile(const std::filesystem::path &file)
{
    SHFILEINFOW shell{};
    SHGetFileInfoW(nativePath(file).c_str(), FILE_ATTRIBUTE_NORMAL, &shell, sizeof shell,
                   SHGFI_ICON | SHGFI_DISPLAYNAME | SHGFI_TYPENAME | SHGFI_USEFILEATTRIBUTES);
    const Owned<HICON, DestroyIcon> icon(shell.hIcon);

    FileInfo info{toUtf8(shell.szDisplayName), toUtf8(shell.szTypeName),
                  icon ? pictureOf(icon.get()) : FileIcon()};
    if (info.displayName.empty())
        info.displayName = toUtf8(file.filename().native());
    return info;
}

void applyFolderDescription(const std::filesystem::path &desktopIni)
{
    recodeForShell(desktopIni);
    SetFileAttributesW(desktopIni.parent_path().c_str(), FILE_ATTRIBUTE_SYSTEM);
    SetFileAttributesW(desktopIni.c_str(), FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN);
}

} // namespace platform
