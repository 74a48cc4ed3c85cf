#pragma once

#include "lumofw/base/utf8_string.h"

#include <cstdint>

/// Conversion flag: a character without phonemes gives LUMOFW_ERROR_UNSUPPORTED, where it would
/// otherwise be skipped.
inline constexpr unsigned LUMOFW_G2P_STRICT = 1;

/// The operations of a language's text function. It has one of the two converters, which replace
/// the content of `out` and return a status code; `open` and `close` may be null.
struct LumofwLangFunction
{
    /// `handle` is what `open` gave, null when there is no `open`.
    int (*convert)(void *handle, const char *text, LumofwString *out, unsigned flags) = nullptr;
    int (*convertNumber)(std::int32_t number, LumofwString *out) = nullptr;
    void *(*open)(const char *code, const char *variant) = nullptr;
    void (*close)(void *handle) = nullptr;
};

struct LumofwLangNamedFunction
{
    const char *name;
    LumofwLangFunction operations;
};

struct LumofwLanguage
{
    const char *code;
    const char *variant;                      ///< null for none
    const LumofwLangNamedFunction *functions; ///< ended by one without a name
};

/// The index of the first language with this code and variant, else of the last with this code,
/// else -1.
int lumofw_lang_find(const char *code, const char *variant);
const LumofwLanguage *lumofw_lang_entry(const char *code, const char *variant);
/// Null until the language layer is initialised.
const LumofwLanguage *lumofw_lang_default();
/// A language's "g2p" or "number2text"; null when it has none of that name.
const LumofwLangFunction *lumofw_lang_function(const char *code, const char *variant,
                                               const char *name);

/// A new string with the language's words in place of each run of digits; a run too large for a
/// 32-bit integer is spelt digit by digit. Null when the language has no "number2text".
LumofwString *lumofw_lang_expand_numbers(const char *text, const char *code, const char *variant);
