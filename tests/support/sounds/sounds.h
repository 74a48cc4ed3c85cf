#pragma once

// Sounds as a user makes them, in a room, at 16000 Hz mono. No two are alike, and a seed always
// gives the same ones: train and test with different seeds.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace sounds {

inline constexpr int rate = 16000;
using Samples = std::vector<std::int16_t>;

enum class Kind { Hum, Hiss, Click, Syllable };

/// A recording that is put together step by step: `Take(7).pause(600).add(Kind::Hum).pause(800)`.
///
/// Begin with a pause. The detector learns the room from the first frames that are not digital
/// silence, so it would take a sound at the very start for background.
class Take
{
public:
    /// The seed also decides how noisy the room is.
    explicit Take(unsigned seed);

    Take &pause(int milliseconds);
    /// A sound of some pitch and level; of its natural length unless one is given.
    Take &add(Kind kind, int milliseconds = 0);

    const Samples &samples() const { return m_samples; }
    operator const Samples &() const { return m_samples; }

private:
    double between(double low, double high);
    void append(const std::vector<double> &signal);

    std::mt19937 m_random;
    double m_roomLevel;
    double m_rumble = 0;
    Samples m_samples;
};

/// One session of a training: the sound a few times, with enough silence around it. About 4 s.
Samples trainingTake(Kind kind, unsigned seed);
/// The sound once, and enough silence for the detector to see it end. About 1.5 s.
Samples singleTake(Kind kind, unsigned seed);

std::string bytesOf(const Samples &samples);
std::string wavOf(const Samples &samples);
void writeWav(const std::string &path, const Samples &samples);

/// Plays into the private desktop's microphone, and returns when it has all been played.
bool playIntoMicrophone(const Samples &samples);

} // namespace sounds
