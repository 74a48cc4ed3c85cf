#include "lumofw/audio/json_literal.h"
#include "lumofw/audio/noise/model_set.h"
#include "lumofw/base/status.h"
#include "lumofw/support/framework.h"
#include "lumofw/support/fuzzing.h"

// Whatever is accepted as a model must survive saving, and must be safe to listen for.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    support::takeTrace();
    const auto model = std::make_shared<lumofw::NoiseModel>();
    if (lumofw::readNoiseModel({reinterpret_cast<const char *>(data), size}, *model) != LUMOFW_OK) {
        REQUIRE(model->centreCount() == 0);
        return 0;
    }
    REQUIRE(!model->values.empty());
    REQUIRE(model->values.size() == model->centreCount() * model->dimension);

    lumofw::NoiseModel saved;
    REQUIRE(lumofw::readNoiseModel(lumofw::writeNoiseModel(*model), saved) == LUMOFW_OK);
    REQUIRE(saved.values == model->values && saved.probabilities == model->probabilities);

    lumofw::ModelSet models;
    models.add(model);
    models.match({});
    REQUIRE(!lumofw::jsonText(models.testResults().get()).empty());
    return 0;
}
