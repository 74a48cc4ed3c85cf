#include "lumofw/base/memory.h"

#include <algorithm>

void *lumofw_malloc(std::size_t size)
{
    return std::malloc(size);
}

void *lumofw_calloc(std::size_t count, std::size_t size)
{
    return std::calloc(count, size);
}

void *lumofw_realloc(void *block, std::size_t size)
{
    return std::realloc(block, size);
}

lumofw::Block<char> lumofw::copyText(const char *text, std::size_t length)
{
    Block<char> copy(static_cast<char *>(lumofw_malloc(length + 1)));
    if (copy)
        *std::copy_n(text, length, copy.get()) = '\0';
    return copy;
}
