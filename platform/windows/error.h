#pragma once

#include "platform/result.h"

#include <windows.h>

namespace platform {

/// A Win32 error code or an HRESULT, with the system's text for it in the user's language.
Error systemError(DWORD code = GetLastError());

/// The outcome of a call that returns false on failure and sets the last error.
Result<> checked(bool succeeded);

Result<> checkedCom(HRESULT status);

} // namespace platform
