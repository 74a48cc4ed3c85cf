#include "platform/linux/error.h"

#include <system_error>

namespace platform {

Error systemError(int code)
{
    return {code, std::generic_category().message(code)};
}

} // namespace platform
