#include "lumofw/audio/vad/level_tracker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace lumofw {
namespace {

constexpr double largestOffset = 8192;
constexpr double plainNoiseFloor = 10;
constexpr double filteredNoiseFloor = 3;
/// One very loud sound must not make the detector deaf to the usual ones.
constexpr double loudestUtteranceFactor = 4;

// The noise level rises slowly and falls fast.
constexpr int framesPerRise = 51;
constexpr int framesPerFall = 9;
constexpr int framesPerPauseLevel = 16;
constexpr int framesPerSpeechLevel = 5;

int toSample(double value)
{
    return int(std::clamp<double>(value, INT16_MIN, INT16_MAX));
}

} // namespace

void LevelHistory::add(double level)
{
    std::copy_backward(m_levels.begin(), m_levels.end() - 1, m_levels.end());
    m_levels.front() = level;
    m_count = std::min(m_count + 1, m_levels.size());
}

double LevelHistory::mean() const
{
    const double sum = std::accumulate(m_levels.begin(), m_levels.begin() + m_count, 0.0);
    return m_count > 0 ? sum / double(m_count) : 0;
}

LevelTracker::Verdict LevelTracker::classify(const std::int16_t *samples, std::size_t count) const
{
    std::int64_t sum = 0;
    std::int64_t squares = 0;
    for (std::size_t i = 0; i < count; ++i) {
        sum += samples[i];
        squares += samples[i] * samples[i];
    }
    const double mean = double(sum) / double(count);
    const std::int16_t *end = samples + count;
    const bool flat = std::equal(samples + 1, end, samples);
    if (flat || mean <= -largestOffset || mean > largestOffset)
        return {};

    const int low = toSample(mean - m_ratio * m_noiseLevel);
    const int high = toSample(mean + m_ratio * m_noiseLevel);
    std::size_t outside = 0;
    for (std::size_t i = 0; i < count; ++i)
        outside += (samples[i] < low) + (samples[i] > high);

    const double variance = std::max(0.0, double(squares) / double(count) - mean * mean);
    return {true, outside > count / 2 && m_noiseHistory.count() > 0, std::sqrt(variance)};
}

void LevelTracker::setPreFiltered(bool filtered)
{
    m_noiseFloor = filtered ? filteredNoiseFloor : plainNoiseFloor;
}

void LevelTracker::forgetSpeechLevel()
{
    m_usualSpeechLevel = m_noiseFloor * smallestRatio * m_sensitivity.atRest;
}

void LevelTracker::beginRecording()
{
    m_utteranceLevel = 0;
    setRatio(m_usualSpeechLevel, m_sensitivity.atRest);
}

void LevelTracker::beginSpeech()
{
    m_frames = {};
    m_speechHistory.clear();
    m_utteranceLevel = 0;
}

void LevelTracker::endSpeech()
{
    m_frames = {};
}

void LevelTracker::learnBackground(double level)
{
    const bool above = level >= m_noiseLevel;
    int &frames = above ? m_frames.above : m_frames.below;
    const int needed = above ? framesPerRise : framesPerFall;
    frames = std::min(frames + 1, needed);

    const bool plausible = level < (2 * m_ratio + smallestRatio) * m_noiseLevel / 3;
    if (m_noiseHistory.isFull() && !(frames == needed && plausible))
        return;
    frames = 0;
    m_noiseHistory.add(level);
    updateNoiseLevel();
}

void LevelTracker::learnPause(double level)
{
    if (++m_frames.pause < framesPerPauseLevel && m_noiseHistory.isFull())
        return;
    m_frames.pause = 0;
    m_noiseHistory.add(level);
}

void LevelTracker::learnSpeech(double level)
{
    if (++m_frames.speech < framesPerSpeechLevel)
        return;
    m_frames.speech = 0;
    m_speechHistory.add(level);
    m_utteranceLevel = m_speechHistory.mean();
    setRatio(m_utteranceLevel, m_sensitivity.inSpeech);
}

void LevelTracker::updateNoiseLevel()
{
    m_noiseLevel = std::max(m_noiseHistory.mean(), m_noiseFloor);
    setRatio(m_usualSpeechLevel, m_sensitivity.atRest);
}

void LevelTracker::acceptUtterance()
{
    if (m_utteranceLevel <= 0)
        return;
    if (m_noiseLevel < m_usualSpeechLevel)
        m_utteranceLevel = std::min(m_utteranceLevel, loudestUtteranceFactor * m_usualSpeechLevel);
    m_usualSpeechLevel =
        (m_usualSpeechLevel * speechLevelsAveraged + m_utteranceLevel) / (speechLevelsAveraged + 1);
    m_utteranceLevel = 0;
}

void LevelTracker::setRatio(double speechLevel, double factor)
{
    const double ratio = m_noiseLevel > 0 ? speechLevel / (factor * m_noiseLevel) : 0;
    m_ratio = std::max(ratio, smallestRatio);
}

} // namespace lumofw
