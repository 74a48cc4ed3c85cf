#include "platform/sockets.h"

#include "platform/windows/error.h"

#include <winsock2.h>

namespace platform {

Result<> startSockets()
{
    WSADATA details;
    if (const int error = WSAStartup(MAKEWORD(2, 2), &details))
        return systemError(error);
    return {};
}

void stopSockets()
{
    WSACleanup();
}

} // namespace platform
