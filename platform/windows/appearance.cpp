#include "platform/appearance.h"

#include "platform/windows/error.h"
#include "platform/windows/registry.h"

#include <dwmapi.h>
#include <versionhelpers.h>

namespace platform {
namespace {

constexpr wchar_t explorerKey[] = LR"(Software\Microsoft\Windows\CurrentVersion\Explorer\Advanced)";
constexpr wchar_t hoverTimeValue[] = L"ExtendedUIHoverTime";

Result<HIGHCONTRASTW> highContrastSettings()
{
    HIGHCONTRASTW settings{};
    settings.cbSize = sizeof settings;
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof settings, &settings, 0))
        return systemError();
    return settings;
}

} // namespace

Result<bool> isComposited()
{
    BOOL enabled = FALSE;
    if (const HRESULT status = DwmIsCompositionEnabled(&enabled); FAILED(status))
        return systemError(status);
    return enabled != FALSE;
}

bool isAlwaysComposited()
{
    return IsWindows8OrGreater();
}

Result<bool> isHighContrastOn()
{
    const Result<HIGHCONTRASTW> settings = highContrastSettings();
    if (!settings)
        return settings.error();
    return (settings->dwFlags & HCF_HIGHCONTRASTON) != 0;
}

Result<> setHighContrast(bool on)
{
    Result<HIGHCONTRASTW> settings = highContrastSettings();
    if (!settings)
        return settings.error();
    settings->dwFlags &= ~HCF_HIGHCONTRASTON;
    if (on)
        settings->dwFlags |= HCF_HIGHCONTRASTON;
    return checked(SystemParametersInfoW(SPI_SETHIGHCONTRAST, settings->cbSize, &*settings, 0));
}

Result<std::chrono::milliseconds> taskbarPreviewDelay()
{
    DWORD delay = 0;
    DWORD size = sizeof delay;
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, explorerKey, hoverTimeValue,
                                        RRF_RT_REG_DWORD, nullptr, &delay, &size);
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
        return systemError(status);
    return std::chrono::milliseconds(delay);
}

Result<> setTaskbarPreviewDelay(std::chrono::milliseconds delay)
{
    const auto value = DWORD(delay.count());
    return checkedRegistry(RegSetKeyValueW(HKEY_CURRENT_USER, explorerKey, hoverTimeValue,
                                           REG_DWORD, &value, sizeof value));
}

} // namespace platform
