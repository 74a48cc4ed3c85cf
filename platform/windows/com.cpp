#include "platform/com.h"

#include "platform/windows/error.h"

#include <objbase.h>

namespace platform {

Result<> initialiseCom()
{
    return checkedCom(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

void uninitialiseCom()
{
    CoUninitialize();
}

} // namespace platform
