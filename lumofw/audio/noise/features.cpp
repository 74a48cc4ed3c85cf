#include "lumofw/audio/noise/features.h"

#include <cstdio>

std::string lumofw::valuesText(const float *values, std::size_t count)
{
    std::string text = "{ ";
    for (std::size_t i = 0; i < count; ++i) {
        char number[64];
        std::snprintf(number, sizeof number, "%10f ", double(values[i]));
        text += number;
    }
    return text + "}";
}
