#pragma once

#include <optional>
#include <vector>

/// Finds a noise model's limits from sounds that the user gives on command.
class NoiseRecognitionAutocalibration
{
public:
    struct Sample
    {
        int variance = 0;
        int topPeak = 0; ///< hundredths
        bool isTest = false;
        bool shouldPass = false;
        bool active = true; ///< false for an outlier

        /// Only these set the limits; the others check them.
        bool calibrates() const { return !isTest && shouldPass; }
    };

    struct Limits
    {
        int lower;
        int upper;
        int loccut; ///< hundredths
    };

    struct Evaluation
    {
        int inactive = 0;
        int total = 0;
        int fPos = 0;
        int fNeg = 0;
        int toCalibrate = 0;
        int toPassTest = 0;
        int toFailTest = 0;
    };

    void add(const Sample &sample) { m_samples.push_back(sample); }
    void removeLast();
    void reset() { m_samples.clear(); }

    /// Sets the outliers aside and puts limits around the rest; nothing with fewer than two.
    std::optional<Limits> calibrate();
    Evaluation evaluate(const Limits &limits) const;

private:
    using Measure = int Sample::*;

    std::vector<int> activeValues(Measure measure) const;
    int removeOutliers(Measure measure, float toleratedSpread);

    std::vector<Sample> m_samples;
};
