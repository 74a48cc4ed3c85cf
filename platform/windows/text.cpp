#include "platform/windows/text.h"

#include <windows.h>

namespace platform {

std::wstring toWide(std::string_view utf8)
{
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(),
                                    int(wide.size())));
    return wide;
}

std::string toUtf8(std::wstring_view wide)
{
    constexpr std::size_t mostBytesOfAUnit = 3;
    std::string utf8(wide.size() * mostBytesOfAUnit, '\0');
    utf8.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), utf8.data(),
                                    int(utf8.size()), nullptr, nullptr));
    return utf8;
}

std::wstring nativePath(std::filesystem::path path)
{
    return path.make_preferred().native();
}

} // namespace platform
