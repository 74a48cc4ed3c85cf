#pragma once

/// Initialises the language layer, after the base layer. Returns 0 or a negative status code.
int lumofw_lang_init(void *argument);
void lumofw_lang_deinit();
