#include "platform/folders.h"

#include "platform/linux/xdg.h"

namespace platform {

Result<std::filesystem::path> applicationDataFolder()
{
    return xdg::dataHome();
}

} // namespace platform
