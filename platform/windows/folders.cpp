#include "platform/folders.h"

#include "platform/windows/error.h"

#include <shlobj.h>

namespace platform {

Result<std::filesystem::path> applicationDataFolder()
{
    wchar_t folder[MAX_PATH];
    const HRESULT status =
        SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
    if (status != S_OK)
        return systemError(status);
    return std::filesystem::path(folder);
}

} // namespace platform
