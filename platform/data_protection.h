#pragma once

#include "platform/result.h"

#include <string>
#include <string_view>

namespace platform {

/// Encrypts a secret so that only the current user of this computer can read it. The result is
/// binary.
Result<std::string> protectData(std::string_view secret);

/// The reverse. Fails for data that another user protected or that has been altered.
Result<std::string> unprotectData(std::string_view protectedData);

} // namespace platform
