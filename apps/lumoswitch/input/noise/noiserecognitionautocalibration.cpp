#include "input/noise/noiserecognitionautocalibration.h"

#include "core/log.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr float outlierDeviations = 1.3F;
// Standard deviations, as shares of the mean, below which no sample counts as an outlier.
constexpr float toleratedVarianceSpread = 0.25F;
constexpr float toleratedTopPeakSpread = 0.5F;

} // namespace

void NoiseRecognitionAutocalibration::removeLast()
{
    if (!m_samples.empty())
        m_samples.pop_back();
}

std::optional<NoiseRecognitionAutocalibration::Limits> NoiseRecognitionAutocalibration::calibrate()
{
    for (Sample &sample : m_samples)
        sample.active = true;

    int active = int(activeValues(&Sample::variance).size());
    int before = 0;
    do {
        before = active;
        removeOutliers(&Sample::variance, toleratedVarianceSpread);
        active = removeOutliers(&Sample::topPeak, toleratedTopPeakSpread);
    } while (active >= 3 && active != before);

    LOG_DEBUG("outlier removal done. %i active", active);
    if (active < 2) {
        LOG_DEBUG("Error: unable to calculate limits. AC: %i", active);
        return std::nullopt;
    }

    const std::vector<int> variances = activeValues(&Sample::variance);
    const std::vector<int> topPeaks = activeValues(&Sample::topPeak);
    const int least = *std::min_element(variances.begin(), variances.end());
    const int most = *std::max_element(variances.begin(), variances.end());
    const int peak = *std::max_element(topPeaks.begin(), topPeaks.end());
    return Limits{std::max(0, least - std::max(5, least / 5)), most + std::min(25, most * 3 / 10),
                  peak + std::max(10, peak / 5)};
}

NoiseRecognitionAutocalibration::Evaluation
NoiseRecognitionAutocalibration::evaluate(const Limits &limits) const
{
    Evaluation counts;
    int index = 0;
    for (const Sample &sample : m_samples) {
        LOG_DEBUG("sample %i vari: %i dist: %i isActive: %i isTest: %i shouldPass: %i", index++,
                  sample.variance, sample.topPeak, sample.active, sample.isTest, sample.shouldPass);
        const bool within = limits.lower <= sample.variance && sample.variance <= limits.upper
                            && sample.topPeak <= limits.loccut;
        counts.toCalibrate += !sample.isTest;
        counts.toPassTest += sample.isTest && sample.shouldPass;
        counts.toFailTest += sample.isTest && !sample.shouldPass;
        counts.total += sample.calibrates();
        counts.inactive += !sample.active;
        counts.fNeg += sample.active && sample.shouldPass && !within;
        counts.fPos += sample.active && !sample.shouldPass && within;
    }
    LOG_DEBUG("%i of %i samples were discarded. There were %i f+ and %i f-", counts.inactive,
              counts.total, counts.fPos, counts.fNeg);
    return counts;
}

std::vector<int> NoiseRecognitionAutocalibration::activeValues(Measure measure) const
{
    std::vector<int> values;
    for (const Sample &sample : m_samples) {
        if (sample.calibrates() && sample.active)
            values.push_back(sample.*measure);
    }
    return values;
}

/// Returns how many samples remain, or -1 when there were too few to judge.
int NoiseRecognitionAutocalibration::removeOutliers(Measure measure, float toleratedSpread)
{
    const std::vector<int> values = activeValues(measure);
    const int count = int(values.size());
    if (count < 2)
        return -1;

    const long long wholeMean = std::accumulate(values.begin(), values.end(), 0LL) / count;
    const auto mean = float(wholeMean);
    float squares = 0;
    for (const int value : values)
        squares += (float(value) - mean) * (float(value) - mean);
    const float deviation = std::sqrt(squares / float(count - 1));
    if (deviation == 0 || deviation < toleratedSpread * mean)
        return count;

    for (Sample &sample : m_samples) {
        if (sample.calibrates()
            && std::abs(float(sample.*measure) - mean) / deviation > outlierDeviations)
            sample.active = false;
    }
    return int(activeValues(measure).size());
}
