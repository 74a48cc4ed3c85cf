#pragma once

#include "lumofw/base/array.h"

#include <string_view>

/// A growable, NUL-terminated UTF-8 text. Functions that change one return a status code.
struct LumofwString
{
    LumofwArray bytes; ///< the text and its NUL
    char16_t *utf16;   ///< the last result of lumofw_string_utf16()
};

// New strings; null when memory fails. A null source gives an empty string.
LumofwString *lumofw_string_new();
LumofwString *lumofw_string_new_text(const char *text);
LumofwString *lumofw_string_new_bytes(const char *bytes, int n);
LumofwString *lumofw_string_copy(const LumofwString *string);
void lumofw_string_free(LumofwString *string);

// For a string that is embedded in another record.
int lumofw_string_init(LumofwString *string);
void lumofw_string_destroy(LumofwString *string);

const char *lumofw_string_text(const LumofwString *string);
int lumofw_string_length(const LumofwString *string);
bool lumofw_string_is_empty(const LumofwString *string);
/// The text as UTF-16, valid until the next call; null for invalid UTF-8 or when memory fails.
const char16_t *lumofw_string_utf16(LumofwString *string);

// -1, 0 or 1 by the order of bytes; null sorts first.
int lumofw_string_compare(const LumofwString *a, const LumofwString *b);
int lumofw_string_compare_text(const LumofwString *a, const char *text);

int lumofw_string_clear(LumofwString *string);
/// A null `text` empties the string.
int lumofw_string_assign(LumofwString *string, const char *text);
int lumofw_string_append(LumofwString *string, const LumofwString *other);
int lumofw_string_append_text(LumofwString *string, const char *text);
int lumofw_string_append_bytes(LumofwString *string, const char *bytes, int n);
int lumofw_string_insert_text(LumofwString *string, int position, const char *text);
/// Replaces each occurrence of `pattern`; what was inserted is not searched again.
int lumofw_string_replace_all(LumofwString *string, const char *pattern, const char *replacement);

/// Appends formatted text. The string grows by 1024 bytes at most: a text that does not fit then
/// gives LUMOFW_ERROR_TOO_LONG and changes nothing.
[[gnu::format(printf, 2, 3)]] int lumofw_string_printf_append(LumofwString *string,
                                                              const char *format, ...);
/// Clears the string, then appends as above.
[[gnu::format(printf, 2, 3)]] int lumofw_string_printf(LumofwString *string, const char *format,
                                                       ...);

namespace lumofw {

using StringPtr = Handle<LumofwString, lumofw_string_free>;

/// The string's bytes; empty for null.
std::string_view view(const LumofwString *string);

} // namespace lumofw
