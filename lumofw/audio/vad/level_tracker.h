#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lumofw {

/// By how much a sound may be quieter than the user's usual ones and still count.
struct Sensitivity
{
    double atRest = 3.5;
    double inSpeech = 5.0;
};

/// The last ten levels.
class LevelHistory
{
public:
    void add(double level);
    void clear() { m_count = 0; }
    std::size_t count() const { return m_count; }
    bool isFull() const { return m_count == m_levels.size(); }
    double mean() const;

private:
    std::array<double, 10> m_levels{}; ///< newest first
    std::size_t m_count = 0;
};

/// Tells sound from background frame by frame, while it learns the level of the room and of the
/// user's sounds. What it has learnt lasts from one recording to the next.
class LevelTracker
{
public:
    struct Verdict
    {
        bool valid = false; ///< neither flat nor far off centre
        bool speech = false;
        double level = 0;
    };

    Verdict classify(const std::int16_t *samples, std::size_t count) const;

    void setSensitivity(Sensitivity sensitivity) { m_sensitivity = sensitivity; }
    /// A pre-filtered signal has a lower noise floor.
    void setPreFiltered(bool filtered);
    void forgetNoiseLevel() { m_noiseHistory.clear(); }
    void forgetSpeechLevel();

    void beginRecording();
    void beginSpeech();
    void endSpeech();

    // Each takes the level of one valid frame.
    void learnBackground(double level);
    void learnPause(double level); ///< a quiet frame in the middle of speech
    void learnSpeech(double level);

    /// Derives the noise level and the threshold from the background heard lately.
    void updateNoiseLevel();
    /// The last utterance was a real one: its level becomes part of the user's usual level.
    void acceptUtterance();

    /// Speech is what strays from the mean by more than this many noise levels.
    double distanceRatio() const { return m_ratio; }
    std::size_t noiseLevelsCollected() const { return m_noiseHistory.count(); }
    std::size_t speechLevelsCollected() const { return m_speechHistory.count(); }

private:
    static constexpr double smallestRatio = 2.8;
    static constexpr int speechLevelsAveraged = 4;

    void setRatio(double speechLevel, double factor);

    Sensitivity m_sensitivity;
    double m_noiseFloor = 10;
    double m_noiseLevel = 0;
    double m_usualSpeechLevel = 98;
    double m_utteranceLevel = 0;
    double m_ratio = smallestRatio;
    LevelHistory m_noiseHistory;
    LevelHistory m_speechHistory;

    /// Frames of each kind since one of them last counted.
    struct
    {
        int above = 0;
        int below = 0;
        int pause = 0;
        int speech = 0;
    } m_frames;
};

} // namespace lumofw
