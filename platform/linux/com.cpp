#include "platform/com.h"

// No service of this system needs a thread to be prepared.

namespace platform {

Result<> initialiseCom()
{
    return {};
}

void uninitialiseCom() {}

} // namespace platform
