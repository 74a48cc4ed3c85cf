#include "lumofw/base/file.h"

#include "lumofw/base/text.h"
#include "platform/c_runtime.h"

#include <cerrno>

std::FILE *lumofw_fopen(const char *path, const char *mode)
{
    if (!path || !mode || !lumofw::isValidUtf8(path) || !lumofw::isValidUtf8(mode)) {
        errno = EINVAL;
        return nullptr;
    }
    const auto file = platform::openStream(std::filesystem::u8path(path), mode);
    if (!file)
        errno = file.error().code;
    return file.valueOr(nullptr);
}
