#pragma once

#include "lumofw/audio/noise/features.h"
#include "lumofw/audio/noise/noise_model.h"

/// Makes a nameless model of up to 16 centres from the frames of a sound; the frames of the silence
/// around it only decide their order. Returns a status code.
int lumofw_audio_noiserec_train_generate_model(const std::vector<lumofw::Features> &noise,
                                               const std::vector<lumofw::Features> &silence,
                                               lumofw::NoiseModel &model);
