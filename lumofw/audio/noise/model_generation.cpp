#include "lumofw/audio/noise/model_generation.h"

#include "lumofw/audio/noise/clustering.h"
#include "lumofw/base/trace.h"

#include <algorithm>
#include <numeric>

using namespace lumofw;

namespace {

constexpr std::size_t clusterCount = 64;
constexpr std::size_t mostCentres = 16;

struct Centre
{
    Features location;
    unsigned members;
    float distanceFromSilence;
};

Features meanOf(const std::vector<Features> &frames, const Cluster &members)
{
    Features mean{};
    for (std::size_t i = 0; i < featureDimension && !members.empty(); ++i) {
        double sum = 0;
        for (const std::size_t member : members)
            sum += frames[member][i];
        mean[i] = float(sum / double(members.size()));
    }
    return mean;
}

std::vector<Centre> centresBySize(const std::vector<Features> &noise,
                                  const std::vector<Features> &silence)
{
    Cluster allSilence(silence.size());
    std::iota(allSilence.begin(), allSilence.end(), 0);
    const Features silenceMean = meanOf(silence, allSilence);

    std::vector<Centre> centres;
    for (const Cluster &cluster : wardClusters(noise, clusterCount)) {
        const Features mean = meanOf(noise, cluster);
        centres.push_back(
            {mean, unsigned(cluster.size()), squaredDistance(mean, silenceMean.data())});
        LUMOFW_LOG_VERBOSE(noiseRecTag, "Center from %u data points: %s", centres.back().members,
                           valuesText(mean.data()).c_str());
    }
    std::stable_sort(centres.begin(), centres.end(),
                     [](const Centre &a, const Centre &b) { return a.members > b.members; });
    LUMOFW_LOG_VERBOSE(noiseRecTag, "Total %d centers before reduction.", int(centres.size()));
    return centres;
}

std::string listed(const std::vector<Centre> &centres, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t i = from; i < to; ++i)
        text += " #" + std::to_string(i) + " (" + std::to_string(centres[i].members) + " dps)";
    return text;
}

void dropMinorCentres(std::vector<Centre> &centres, std::size_t fewestMembers)
{
    std::size_t kept = 0;
    while (kept < std::min(centres.size(), mostCentres) && centres[kept].members >= fewestMembers)
        ++kept;
    LUMOFW_LOG_INFO(noiseRecTag, "Retaining centers:%s", listed(centres, 0, kept).c_str());
    LUMOFW_LOG_INFO(noiseRecTag, "Deleting minor centers:%s",
                    listed(centres, kept, centres.size()).c_str());
    centres.resize(kept);
}

NoiseModel modelOf(std::vector<Centre> centres)
{
    std::stable_sort(centres.begin(), centres.end(), [](const Centre &a, const Centre &b) {
        return a.distanceFromSilence < b.distanceFromSilence;
    });
    unsigned total = 0;
    for (const Centre &centre : centres)
        total += centre.members;

    NoiseModel model;
    model.dimension = featureDimension;
    for (const Centre &centre : centres) {
        LUMOFW_LOG_INFO(noiseRecTag, "Final center #%u: %s (%u dps, distance %f)",
                        unsigned(model.centreCount()), valuesText(centre.location.data()).c_str(),
                        centre.members, centre.distanceFromSilence);
        model.probabilities.push_back(float(centre.members) / float(total));
        model.values.insert(model.values.end(), centre.location.begin(), centre.location.end());
    }
    LUMOFW_LOG_INFO(noiseRecTag, "Model generated, %u active centers.", unsigned(centres.size()));
    return model;
}

} // namespace

int lumofw_audio_noiserec_train_generate_model(const std::vector<Features> &noise,
                                               const std::vector<Features> &silence,
                                               NoiseModel &model)
{
    const int status = statusOf([&] {
        if (noise.empty())
            return LUMOFW_ERROR_INVALID;
        std::vector<Centre> centres = centresBySize(noise, silence);
        dropMinorCentres(centres, noise.size() / clusterCount);
        model = modelOf(std::move(centres));
        return LUMOFW_OK;
    });
    if (status != LUMOFW_OK)
        LUMOFW_LOG_ERROR(noiseRecTag, "Internal error in %s()", __func__);
    return status;
}
