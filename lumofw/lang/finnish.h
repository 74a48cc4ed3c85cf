#pragma once

#include "lumofw/lang/language.h"

/// Finnish "g2p": the phonemes of a text by letter rules, separated by blanks. It needs no handle.
int lumofw_lang_g2p_fi(void *handle, const char *text, LumofwString *out, unsigned flags);

/// Finnish "number2text": a number in words.
int lumofw_lang_number2text_fi(std::int32_t number, LumofwString *out);
