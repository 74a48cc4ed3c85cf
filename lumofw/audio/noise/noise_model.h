#pragma once

#include "lumofw/base/json.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumofw {

/// One sound that the user makes, as a few weighted points in feature space.
struct NoiseModel
{
    std::size_t centreCount() const { return probabilities.size(); }
    const float *centre(std::size_t index) const { return values.data() + index * dimension; }

    std::size_t dimension = 0;
    std::vector<float> probabilities;
    std::vector<float> values; ///< centre after centre
    std::optional<std::string> name;
};

/// Reads a model's centres from its JSON form or from the older text table. Returns a status code;
/// a failure is explained in the trace and leaves the model empty.
int readNoiseModel(std::string_view bytes, NoiseModel &model);
/// The JSON form; empty when it cannot be written.
std::string writeNoiseModel(const NoiseModel &model);

/// Shared, so that a model may be freed by its owner while a recogniser still uses it.
using ModelPtr = std::shared_ptr<const NoiseModel>;

/// What a recogniser does with models. Functions return status codes.
class ModelOperations
{
public:
    /// Replaces a model of the same name, whose limits the new one takes over.
    virtual int addModel(ModelPtr model) = 0;
    /// The model that the last training produced, once; null when there is none.
    virtual ModelPtr takeTrainedModel() = 0;

    // These two keep no state, and so may be called from any thread.
    virtual int loadModel(std::string_view bytes, const LumofwJsonValue *name,
                          ModelPtr &model) const = 0;
    virtual int saveModel(const NoiseModel &model, std::string &bytes) const = 0;

protected:
    ~ModelOperations() = default;
};

} // namespace lumofw
