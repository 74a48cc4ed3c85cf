#pragma once

#include "platform/result.h"

#include <cerrno>

namespace platform {

/// The error that an `errno` value stands for.
Error systemError(int code = errno);

} // namespace platform
