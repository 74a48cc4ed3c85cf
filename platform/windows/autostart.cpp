#include "platform/autostart.h"

#include "platform/windows/error.h"
#include "platform/windows/registry.h"
#include "platform/windows/text.h"

namespace platform {
namespace {

constexpr wchar_t runKey[] = LR"(Software\Microsoft\Windows\CurrentVersion\Run)";

} // namespace

bool hasAutostartEntry(const std::string &name)
{
    return bool(readRegistryText(HKEY_CURRENT_USER, runKey, toWide(name).c_str()));
}

Result<> setAutostartEntry(const std::string &name, const std::filesystem::path &program,
                           const std::string &options)
{
    std::wstring command = L'"' + nativePath(program) + L'"';
    if (!options.empty())
        command += L' ' + toWide(options);

    // Windows would store a longer command, but never run it.
    if (command.size() >= MAX_PATH)
        return systemError(ERROR_FILENAME_EXCED_RANGE);
    return checkedRegistry(RegSetKeyValueW(HKEY_CURRENT_USER, runKey, toWide(name).c_str(), REG_SZ,
                                           command.c_str(),
                                           DWORD((command.size() + 1) * sizeof(wchar_t))));
}

Result<> removeAutostartEntry(const std::string &name)
{
    const LSTATUS status = RegDeleteKeyValueW(HKEY_CURRENT_USER, runKey, toWide(name).c_str());
    return checkedRegistry(status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status);
}

} // namespace platform
