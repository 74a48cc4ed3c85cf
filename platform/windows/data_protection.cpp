#include "platform/data_protection.h"

#include "platform/windows/error.h"
#include "platform/windows/handle.h"

#include <wincrypt.h>

namespace platform {
namespace {

/// CryptProtectData and CryptUnprotectData take the same arguments.
template <typename Transformation>
Result<std::string> transform(Transformation transformation, std::string_view data)
{
    std::string bytes(data);
    DATA_BLOB input{DWORD(bytes.size()), reinterpret_cast<BYTE *>(bytes.data())};
    DATA_BLOB output{};
    if (!transformation(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                        &output))
        return systemError();
    const Owned<BYTE *, LocalFree> result(output.pbData);
    return std::string(result.get(), result.get() + output.cbData);
}

} // namespace

Result<std::string> protectData(std::string_view secret)
{
    return transform(CryptProtectData, secret);
}

Result<std::string> unprotectData(std::string_view protectedData)
{
    return transform(CryptUnprotectData, protectedData);
}

} // namespace platform
