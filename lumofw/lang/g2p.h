#pragma once

#include "lumofw/lang/language.h"

// Grapheme-to-phoneme conversion by the entries of a data file.

/// Names the data file of a language; a null `path` forgets it. Returns a status code.
int lumofw_g2p_register(const char *code, const char *variant, const char *path);

/// Loads the file that is registered for a built-in language; a handle, or null.
void *lumofw_g2p_open(const char *code, const char *variant);
void lumofw_g2p_close(void *handle);

/// Replaces `out` with the phonemes of `text`, separated by blanks. Returns a status code.
int lumofw_g2p_convert(void *handle, const char *text, LumofwString *out, unsigned flags);

/// The engine as a language's "g2p" function.
inline constexpr LumofwLangFunction lumofw_g2p_function{lumofw_g2p_convert, nullptr,
                                                        lumofw_g2p_open, lumofw_g2p_close};

namespace lumofw {

using G2pPtr = Handle<void, lumofw_g2p_close>;

} // namespace lumofw
