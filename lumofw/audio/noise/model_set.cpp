#include "lumofw/audio/noise/model_set.h"

#include "lumofw/audio/json_literal.h"
#include "lumofw/base/trace.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace lumofw {
namespace {

/// The number at the start of a text, or 0. Unlike atof() this is deaf to the locale.
double numberIn(const LumofwJsonValue *value, const char *fallback)
{
    std::string_view text = lumofw_json_get_string(value, fallback);
    text.remove_prefix(std::min(text.find_first_not_of(" \t+"), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : 0;
}

const char *upperCaseFlag(bool flag)
{
    return flag ? "TRUE" : "FALSE";
}

} // namespace

int ModelSet::add(const ModelPtr &model)
{
    if (!model || model->centreCount() == 0)
        return LUMOFW_ERROR_INVALID;
    if (model->dimension != featureDimension) {
        LUMOFW_LOG_ERROR(noiseRecTag, "Invalid model dimension: %u, expected %u",
                         unsigned(model->dimension), unsigned(featureDimension));
        return LUMOFW_ERROR_INVALID;
    }
    Limits limits;
    if (const auto namesake = find(model->name); namesake != m_entries.end()) {
        limits = namesake->limits;
        m_entries.erase(namesake);
    }
    m_entries.push_back({model, std::vector<Hits>(model->centreCount()), limits});
    return LUMOFW_OK;
}

bool ModelSet::setAttribute(std::string_view name, const LumofwJsonValue *value)
{
    const std::size_t slash = name.rfind('/');
    const bool namesModel = slash != name.npos;
    const auto found = namesModel ? find(std::string(name.substr(0, slash))) : m_entries.begin();
    const std::string_view attribute = namesModel ? name.substr(slash + 1) : name;

    Entry nobody;
    Entry &entry = found != m_entries.end() ? *found : nobody;
    if (attribute == "lwrbnd")
        entry.limits.lowerBound = numberIn(value, "0.0");
    else if (attribute == "uprbnd")
        entry.limits.upperBound = numberIn(value, "100.0");
    else if (attribute == "loccut")
        entry.limits.localisationCut = numberIn(value, "0.9");
    else if (attribute == "active")
        entry.active = lumofw_json_get_bool(value, false);
    else
        return namesModel;
    return true;
}

void ModelSet::beginSound(int periodFrames)
{
    m_period = m_countdown = periodFrames;
    for (Entry &entry : m_entries)
        std::fill(entry.hits.begin(), entry.hits.end(), Hits{});
}

void ModelSet::match(const Features &frame)
{
    for (Entry &entry : m_entries) {
        if (!entry.active)
            continue;
        entry.match(frame);
        if (m_period > 0 && --m_countdown <= 1) {
            m_countdown = m_period;
            for (Hits &hits : entry.hits)
                hits.count = 0;
        }
    }
}

JsonPtr ModelSet::testResults() const
{
    JsonPtr results(lumofw_json_new_array());
    for (const Entry &entry : m_entries) {
        if (entry.active)
            lumofw_json_array_append(results.get(), entry.test().release());
    }
    return results;
}

std::vector<ModelSet::Entry>::iterator ModelSet::find(const std::optional<std::string> &name)
{
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [&name](const Entry &entry) { return entry.model->name == name; });
}

void ModelSet::Entry::match(const Features &frame)
{
    std::size_t nearest = 0;
    float smallest = INFINITY;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        if (const float distance = squaredDistance(frame, model->centre(i)); distance < smallest) {
            smallest = distance;
            nearest = i;
        }
    }
    LUMOFW_LOG_VERBOSE(noiseRecTag, "=> Center #%u (dist: %f), centerProb: %f", unsigned(nearest),
                       smallest, model->probabilities[nearest]);
    ++hits[nearest].count;
    hits[nearest].distanceSum += smallest;
}

JsonPtr ModelSet::Entry::test() const
{
    std::uint32_t total = 0;
    std::uint32_t peak = 0;
    float distanceSum = 0;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        if (model->probabilities[i] > 0) {
            total += hits[i].count;
            peak = std::max(peak, hits[i].count);
            distanceSum += hits[i].distanceSum;
        }
    }
    // JSON has no infinity: one absurd model must not make the results of all unwritable.
    const bool hasPeaks = peak > 0;
    const double variance = hasPeaks ? std::min(distanceSum / float(total), FLT_MAX) : 0;
    const double topPeak = hasPeaks ? double(peak) / total : 0;
    const bool passesVariance =
        hasPeaks && limits.lowerBound <= variance && variance <= limits.upperBound;
    const bool localised = limits.localisationCut <= topPeak;

    return jsonObject({{"variance", variance},
                       {"topPeak", topPeak},
                       {"Upper limit", limits.upperBound},
                       {"Lower limit", limits.lowerBound},
                       {"Passes var", upperCaseFlag(passesVariance)},
                       {"Has peaks", upperCaseFlag(hasPeaks)},
                       {"Local cut", limits.localisationCut},
                       {"is localised", upperCaseFlag(localised)},
                       {"Passes tests", passesVariance && !localised ? "true" : "false"},
                       {"Model name", model->name.value_or("")}});
}

} // namespace lumofw
