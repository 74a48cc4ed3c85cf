#include "platform/appearance.h"

#include "platform/linux/error.h"
#include "platform/linux/x11_display.h"

namespace platform {

Result<bool> isComposited()
{
    // Kept open, because the question is asked every second.
    static const auto connection = openDisplay();
    if (!connection)
        return connection.error();

    Display *display = connection->get();
    const std::string selection = "_NET_WM_CM_S" + std::to_string(XDefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != None;
}

bool isAlwaysComposited()
{
    return false;
}

Result<bool> isHighContrastOn()
{
    return systemError(ENOTSUP);
}

Result<> setHighContrast(bool)
{
    return systemError(ENOTSUP);
}

Result<std::chrono::milliseconds> taskbarPreviewDelay()
{
    return systemError(ENOTSUP);
}

Result<> setTaskbarPreviewDelay(std::chrono::milliseconds)
{
    return systemError(ENOTSUP);
}

} // namespace platform
