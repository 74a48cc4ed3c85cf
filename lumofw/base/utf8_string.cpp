#include "lumofw/base/utf8_string.h"

#include "lumofw/base/text.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

constexpr int granularity = 16;
constexpr int smallestFormatRoom = 32;
constexpr int largestFormatRoom = 1024;

int insert(LumofwString *string, int position, std::string_view text)
{
    if (!string || position < 0 || position > lumofw_string_length(string))
        return LUMOFW_ERROR_INVALID;
    if (text.empty())
        return LUMOFW_OK;
    const bool inserted = text.size() <= INT_MAX
                          && lumofw_array_insert(&string->bytes, position,
                                                 static_cast<int>(text.size()), text.data());
    return inserted ? LUMOFW_OK : LUMOFW_ERROR_NO_MEMORY;
}

int append(LumofwString *string, std::string_view text)
{
    return insert(string, lumofw_string_length(string), text);
}

LumofwString *newString(std::string_view text)
{
    lumofw::StringPtr string(static_cast<LumofwString *>(lumofw_calloc(1, sizeof(LumofwString))));
    if (lumofw_string_init(string.get()) != LUMOFW_OK || append(string.get(), text) != LUMOFW_OK)
        return nullptr;
    return string.release();
}

/// Formats aside from the string, since an argument may be the string's own text.
lumofw::Block<char> formatted(const char *format, std::va_list arguments, int &length)
{
    std::va_list measured;
    va_copy(measured, arguments);
    length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    if (length < 0)
        return nullptr;

    const std::size_t size = static_cast<std::size_t>(length) + 1;
    lumofw::Block<char> text(static_cast<char *>(lumofw_malloc(size)));
    if (text)
        std::vsnprintf(text.get(), size, format, arguments);
    return text;
}

enum class OldText { Keep, Clear };

int print(LumofwString *string, OldText oldText, const char *format, std::va_list arguments)
{
    if (!string || !format)
        return LUMOFW_ERROR_INVALID;
    int length = 0;
    const auto text = formatted(format, arguments, length);
    if (oldText == OldText::Clear)
        lumofw_string_clear(string);

    const int freeRoom = string->bytes.capacity - lumofw_string_length(string);
    if (length < 0 || length >= std::max(freeRoom, largestFormatRoom))
        return LUMOFW_ERROR_TOO_LONG;
    int room = smallestFormatRoom;
    while (length >= std::max(freeRoom, room))
        room *= 2;
    // The room includes the place of the string's NUL.
    if (!text || !lumofw_array_reserve(&string->bytes, room - 1))
        return LUMOFW_ERROR_NO_MEMORY;
    return lumofw_string_append_bytes(string, text.get(), length);
}

} // namespace

std::string_view lumofw::view(const LumofwString *string)
{
    return {lumofw_string_text(string), static_cast<std::size_t>(lumofw_string_length(string))};
}

LumofwString *lumofw_string_new()
{
    return newString({});
}

LumofwString *lumofw_string_new_text(const char *text)
{
    return newString(text ? text : "");
}

LumofwString *lumofw_string_new_bytes(const char *bytes, int n)
{
    return newString(bytes && n > 0 ? std::string_view(bytes, n) : "");
}

LumofwString *lumofw_string_copy(const LumofwString *string)
{
    return newString(lumofw::view(string));
}

void lumofw_string_free(LumofwString *string)
{
    lumofw_string_destroy(string);
    lumofw::freeBlock(string);
}

int lumofw_string_init(LumofwString *string)
{
    if (!string)
        return LUMOFW_ERROR_INVALID;
    string->utf16 = nullptr;
    lumofw_array_init(&string->bytes, 1, granularity);
    return lumofw_array_append(&string->bytes, 1, nullptr) ? LUMOFW_OK : LUMOFW_ERROR_NO_MEMORY;
}

void lumofw_string_destroy(LumofwString *string)
{
    if (!string)
        return;
    lumofw_array_free(&string->bytes);
    lumofw::freeBlock(std::exchange(string->utf16, nullptr));
}

const char *lumofw_string_text(const LumofwString *string)
{
    return string ? static_cast<const char *>(string->bytes.data) : nullptr;
}

int lumofw_string_length(const LumofwString *string)
{
    return string ? std::max(string->bytes.count - 1, 0) : 0;
}

bool lumofw_string_is_empty(const LumofwString *string)
{
    return lumofw_string_length(string) == 0;
}

const char16_t *lumofw_string_utf16(LumofwString *string)
{
    const char *text = lumofw_string_text(string);
    const int length = lumofw_string_length(string);
    const int units = lumofw_utf8_to_utf16(text, length, nullptr, 0, 0);
    if (units < 0)
        return nullptr;

    const std::size_t size = (static_cast<std::size_t>(units) + 1) * sizeof(char16_t);
    void *room = lumofw_realloc(string->utf16, size);
    if (!room)
        return nullptr;
    string->utf16 = static_cast<char16_t *>(room);
    lumofw_utf8_to_utf16(text, length, string->utf16, size, 0);
    return string->utf16;
}

int lumofw_string_compare(const LumofwString *a, const LumofwString *b)
{
    return lumofw_string_compare_text(a, lumofw_string_text(b));
}

int lumofw_string_compare_text(const LumofwString *a, const char *text)
{
    const char *own = lumofw_string_text(a);
    if (!own || !text)
        return int{own != nullptr} - int{text != nullptr};
    return std::clamp(std::strcmp(own, text), -1, 1);
}

int lumofw_string_clear(LumofwString *string)
{
    return lumofw_string_assign(string, nullptr);
}

int lumofw_string_assign(LumofwString *string, const char *text)
{
    // The old text goes last: `text` may point into it, and a failure must leave it in place.
    const int oldLength = lumofw_string_length(string);
    const int status = append(string, text ? text : "");
    if (status == LUMOFW_OK)
        lumofw_array_remove(&string->bytes, 0, oldLength);
    return status;
}

int lumofw_string_append(LumofwString *string, const LumofwString *other)
{
    return other ? append(string, lumofw::view(other)) : LUMOFW_ERROR_INVALID;
}

int lumofw_string_append_text(LumofwString *string, const char *text)
{
    return text ? append(string, text) : LUMOFW_ERROR_INVALID;
}

int lumofw_string_append_bytes(LumofwString *string, const char *bytes, int n)
{
    return bytes && n >= 0 ? append(string, std::string_view(bytes, n)) : LUMOFW_ERROR_INVALID;
}

int lumofw_string_insert_text(LumofwString *string, int position, const char *text)
{
    return text ? insert(string, position, text) : LUMOFW_ERROR_INVALID;
}

int lumofw_string_replace_all(LumofwString *string, const char *pattern, const char *replacement)
{
    if (!string || !pattern || !replacement)
        return LUMOFW_ERROR_INVALID;
    if (lumofw_string_is_empty(string))
        return LUMOFW_OK;
    const std::string_view sought(pattern);
    if (sought.empty())
        return LUMOFW_ERROR_INVALID;

    const lumofw::StringPtr result(lumofw_string_new());
    const auto add = [&](std::string_view text) { return append(result.get(), text) == LUMOFW_OK; };
    std::string_view rest = lumofw::view(string);
    for (auto at = rest.find(sought); at != rest.npos; at = rest.find(sought)) {
        if (!add(rest.substr(0, at)) || !add(replacement))
            return LUMOFW_ERROR_INVALID;
        rest.remove_prefix(at + sought.size());
    }
    if (!add(rest))
        return LUMOFW_ERROR_INVALID;
    std::swap(string->bytes, result->bytes);
    return LUMOFW_OK;
}

int lumofw_string_printf_append(LumofwString *string, const char *format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int status = print(string, OldText::Keep, format, arguments);
    va_end(arguments);
    return status;
}

int lumofw_string_printf(LumofwString *string, const char *format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int status = print(string, OldText::Clear, format, arguments);
    va_end(arguments);
    return status;
}
