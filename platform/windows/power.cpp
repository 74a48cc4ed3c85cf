#include "platform/power.h"

#include "platform/windows/error.h"
#include "platform/windows/handle.h"

namespace platform {
namespace {

Result<> enableShutdownPrivilege()
{
    HANDLE opened = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &opened))
        return systemError();
    const Handle token(opened);

    TOKEN_PRIVILEGES wanted{};
    wanted.PrivilegeCount = 1;
    wanted.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // The adjustment succeeds also for a user without the privilege: only the last error tells.
    return checked(LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &wanted.Privileges[0].Luid)
                   && AdjustTokenPrivileges(token.get(), FALSE, &wanted, 0, nullptr, nullptr)
                   && GetLastError() == ERROR_SUCCESS);
}

} // namespace

Result<> powerOff()
{
    if (Result<> enabled = enableShutdownPrivilege(); !enabled)
        return enabled;
    return checked(ExitWindowsEx(EWX_SHUTDOWN | EWX_FORCE,
                                 SHTDN_REASON_FLAG_PLANNED | SHTDN_REASON_MAJOR_APPLICATION));
}

} // namespace platform
