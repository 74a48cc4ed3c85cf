#pragma once

/// Initialises the audio layer, after the base layer. Returns 0 or a negative status code.
int lumofw_audio_init(void *argument);
void lumofw_audio_deinit();
