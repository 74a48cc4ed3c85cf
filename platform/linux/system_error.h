#pragma once

#include "platform/result.h"

#include <cerrno>
#include <system_error>

namespace platform {

/// The error for an `errno` value, by default that of the call that has just failed.
inline Error systemError(int code = errno)
{
    return {code, std::generic_category().message(code)};
}

} // namespace platform
