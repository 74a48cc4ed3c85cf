#include "platform/sockets.h"

// Sockets need no set-up on Linux.

platform::Result<> platform::startSockets()
{
    return {};
}

void platform::stopSockets() {}
