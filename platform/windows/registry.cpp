#include "platform/windows/registry.h"

#include "platform/windows/error.h"
#include "platform/windows/text.h"

namespace platform {

Result<> checkedRegistry(LSTATUS status)
{
    return status == ERROR_SUCCESS ? Result<>() : systemError(status);
}

Result<std::string> readRegistryText(HKEY key, const wchar_t *subKey, const wchar_t *name)
{
    wchar_t text[4096];
    DWORD size = sizeof text;
    if (const LSTATUS error = RegGetValueW(key, subKey, name, RRF_RT_REG_SZ, nullptr, text, &size))
        return systemError(error);
    return toUtf8(text);
}

} // namespace platform
