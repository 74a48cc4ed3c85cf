#include "platform/windows/error.h"

#include "platform/windows/text.h"

namespace platform {

Error systemError(DWORD code)
{
    wchar_t text[1024];
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, code, 0, text, std::size(text), nullptr);
    while (length > 0 && text[length - 1] <= L' ')
        --length;
    return {int(code), toUtf8({text, length})};
}

Result<> checked(bool succeeded)
{
    return succeeded ? Result<>() : systemError();
}

Result<> checkedCom(HRESULT status)
{
    return SUCCEEDED(status) ? Result<>() : systemError(status);
}

} // namespace platform
