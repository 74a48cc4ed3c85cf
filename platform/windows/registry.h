#pragma once

#include "platform/result.h"
#include "platform/windows/handle.h"

namespace platform {

using RegistryKey = Owned<HKEY, RegCloseKey>;

/// The outcome of a registry call, which returns its error code.
Result<> checkedRegistry(LSTATUS status);

/// A text value of `key`, or of its sub-key when that is not null.
Result<std::string> readRegistryText(HKEY key, const wchar_t *subKey, const wchar_t *name);

} // namespace platform
