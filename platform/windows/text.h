#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Both conversions put U+FFFD in the place of what is malformed.
std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

/// With backslashes: the shell takes no other separator.
std::wstring nativePath(std::filesystem::path path);

} // namespace platform
