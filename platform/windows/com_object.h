#pragma once

#include "platform/windows/error.h"

#include <objbase.h>
#include <wrl/client.h>

namespace platform {

using Microsoft::WRL::ComPtr;

template <typename Interface>
Result<ComPtr<Interface>> createComObject(REFCLSID type)
{
    ComPtr<Interface> object;
    const HRESULT status =
        CoCreateInstance(type, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(object.GetAddressOf()));
    if (FAILED(status))
        return systemError(status);
    return object;
}

} // namespace platform
