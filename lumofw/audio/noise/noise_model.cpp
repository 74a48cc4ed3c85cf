#include "lumofw/audio/noise/noise_model.h"

#include "lumofw/audio/json_literal.h"
#include "lumofw/audio/noise/features.h"
#include "lumofw/base/trace.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

/// Explains why a model is refused, and gives the status for that.
#define REFUSE(...)                                                                                \
    (lumofw_log(noiseRecTag, LUMOFW_LEVEL_ERROR, nullptr, 0, __VA_ARGS__), LUMOFW_ERROR_INVALID)

namespace lumofw {
namespace {

constexpr int formatVersion = 1;
constexpr std::size_t longestNumber = 62;

bool fitsFloat(double number)
{
    return std::abs(number) <= FLT_MAX;
}

int readJsonCentre(const LumofwJsonValue *centre, int index, NoiseModel &model)
{
    const LumofwJsonValue *location = lumofw_json_object_get(centre, "loc");
    if (!location)
        return REFUSE("Model loading failed: location of center %d missing", index);

    const int length = lumofw_json_array_count(location);
    const double probability = numberOr(lumofw_json_object_get(centre, "prob"), 0);
    bool valid = std::size_t(length) == model.dimension && fitsFloat(probability);
    for (int i = 0; valid && i < length; ++i) {
        const double value = numberOr(lumofw_json_array_get(location, i), NAN);
        valid = fitsFloat(value);
        model.values.push_back(valid ? float(value) : 0);
    }
    if (!valid)
        return REFUSE("Model loading failed: center %d has invalid location table", index);
    model.probabilities.push_back(float(probability));
    return LUMOFW_OK;
}

int readJsonForm(std::string_view text, NoiseModel &model)
{
    const JsonPtr root(text.size() <= INT_MAX ? lumofw_json_parse(text.data(), int(text.size()))
                                              : nullptr);
    if (!root)
        return REFUSE("Model loading failed: not valid JSON/out of memory.");

    const int version = lumofw_json_object_get_int(root.get(), "formatVersion", 0);
    if (version != formatVersion) {
        LUMOFW_LOG_ERROR(noiseRecTag, "Model loading failed: invalid format %d", version);
        return LUMOFW_ERROR_UNSUPPORTED;
    }
    const int dimension = lumofw_json_object_get_int(root.get(), "frameDimension", 0);
    if (dimension <= 0)
        return REFUSE("Model loading failed: invalid dimension %d", dimension);
    model.dimension = std::size_t(dimension);

    const LumofwJsonValue *centres = lumofw_json_object_get(root.get(), "centers");
    if (lumofw_json_array_is_empty(centres))
        return REFUSE("Model loading failed: no centers found");
    for (int i = 0; i < lumofw_json_array_count(centres); ++i) {
        if (const int status = readJsonCentre(lumofw_json_array_get(centres, i), i, model))
            return status;
    }
    return LUMOFW_OK;
}

/// Adds a line's probability and values to the model; false when it is not a row of numbers.
bool readTableLine(std::string_view line, NoiseModel &model)
{
    std::vector<float> *target = &model.probabilities;
    do {
        const std::size_t length = std::min(line.find_first_not_of("0123456789.-"), line.size());
        float number = 0;
        if (length > longestNumber
            || std::from_chars(line.data(), line.data() + length, number).ec != std::errc())
            return false;
        target->push_back(number);
        target = &model.values;
        line.remove_prefix(std::min(line.find_first_not_of(" \t\r", length), line.size()));
    } while (!line.empty());
    return true;
}

int readTable(std::string_view text, NoiseModel &model)
{
    for (unsigned lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::size_t end = text.find('\n');
        const std::size_t valuesBefore = model.values.size();
        if (!readTableLine(text.substr(0, end), model))
            return LUMOFW_ERROR_INVALID;
        if (end == text.npos)
            break;
        text.remove_prefix(end + 1);

        const std::size_t count = model.values.size() - valuesBefore;
        if (lineNumber == 1)
            model.dimension = count;
        if (model.dimension == 0)
            return REFUSE("Invalid dimension, no data.");
        if (count != model.dimension) {
            return REFUSE("Invalid dimension %u on line %u, expected %u.", unsigned(count),
                          lineNumber, unsigned(model.dimension));
        }
    }
    if (model.dimension == 0)
        return REFUSE("Invalid model, no data.");
    if (model.centreCount() * model.dimension != model.values.size()) {
        return REFUSE("Invalid center table size (%u * %u != %u)", unsigned(model.centreCount()),
                      unsigned(model.dimension), unsigned(model.values.size()));
    }
    return LUMOFW_OK;
}

int readTextForm(std::string_view text, NoiseModel &model)
{
    if (readTable(text, model) != LUMOFW_OK)
        return REFUSE("Invalid model");
    LUMOFW_LOG_DEBUG(noiseRecTag, "Loaded model, dimension: %u, # of centers: %u.",
                     unsigned(model.dimension), unsigned(model.centreCount()));
    for (unsigned i = 0; i < model.centreCount(); ++i) {
        LUMOFW_LOG_VERBOSE(noiseRecTag, "Center %u prob %f: %s", i, model.probabilities[i],
                           valuesText(model.centre(i), model.dimension).c_str());
    }
    return LUMOFW_OK;
}

} // namespace

int readNoiseModel(std::string_view bytes, NoiseModel &model)
{
    model = {};
    const int status = statusOf([&] {
        return bytes.substr(0, 1) == "{" ? readJsonForm(bytes, model) : readTextForm(bytes, model);
    });
    if (status != LUMOFW_OK)
        model = {};
    return status;
}

std::string writeNoiseModel(const NoiseModel &model)
{
    JsonPtr centres(lumofw_json_new_array());
    for (std::size_t i = 0; i < model.centreCount(); ++i) {
        const std::vector<float> location(model.centre(i), model.centre(i + 1));
        JsonPtr centre = jsonObject({{"prob", model.probabilities[i]},
                                     {"loc", jsonArray(location, [](float x) { return x; })}});
        lumofw_json_array_append(centres.get(), centre.release());
    }
    return jsonText(jsonObject({{"formatVersion", formatVersion},
                                {"frameDimension", model.dimension},
                                {"centers", std::move(centres)}})
                        .get());
}

} // namespace lumofw
