#pragma once

#include "lumofw/audio/noise/features.h"
#include "lumofw/audio/noise/noise_model.h"

namespace lumofw {

/// The models that a recogniser listens for, each with its limits and with the frames of the
/// current sound that fell to each of its centres.
class ModelSet
{
public:
    bool isEmpty() const { return m_entries.empty(); }

    /// Returns a status code: a model of the wrong dimension is refused.
    int add(const ModelPtr &model);

    /// Takes "<model>/<attribute>", or a bare attribute for the first model. The attributes are
    /// "lwrbnd", "uprbnd", "loccut" (numbers as text) and "active". False for any other name.
    bool setAttribute(std::string_view name, const LumofwJsonValue *value);

    /// With a period other than 0, only the frames since its last end are tested.
    void beginSound(int periodFrames);
    void match(const Features &frame);
    /// An array with the outcome of the tests of each active model.
    JsonPtr testResults() const;

private:
    struct Hits
    {
        std::uint32_t count = 0;
        float distanceSum = 0;
    };

    struct Limits
    {
        double lowerBound = 20;
        double upperBound = 40;
        double localisationCut = 0.5;
    };

    struct Entry
    {
        void match(const Features &frame);
        JsonPtr test() const;

        ModelPtr model;
        std::vector<Hits> hits; ///< one for each centre
        Limits limits;
        bool active = true;
    };

    std::vector<Entry>::iterator find(const std::optional<std::string> &name);

    std::vector<Entry> m_entries;
    int m_period = 0;
    int m_countdown = 0;
};

} // namespace lumofw
