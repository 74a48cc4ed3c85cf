#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace lumofw {

inline constexpr char noiseRecTag[] = "LumofwAudio/NoiseRec";

/// The cepstra of 10 ms of sound. The first, which is the loudness, is left out.
inline constexpr std::size_t featureDimension = 12;
using Features = std::array<float, featureDimension>;

inline float squaredDistance(const Features &a, const float *b)
{
    float sum = 0;
    for (std::size_t i = 0; i < featureDimension; ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return sum;
}

/// For the trace.
std::string valuesText(const float *values, std::size_t count = featureDimension);

} // namespace lumofw
