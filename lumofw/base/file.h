#pragma once

#include "lumofw/base/memory.h"

#include <cstdio>

/// Opens a file by its UTF-8 path on every system; null on failure, with `errno` set.
std::FILE *lumofw_fopen(const char *path, const char *mode);

namespace lumofw {

inline void closeFile(std::FILE *file)
{
    std::fclose(file);
}

using FilePtr = Handle<std::FILE, closeFile>;

} // namespace lumofw
