#include "support/sounds/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>

namespace sounds {
namespace {

using Signal = std::vector<double>;

Signal silence(int milliseconds)
{
    return Signal(std::size_t(milliseconds * rate / 1000));
}

/// From -1 to 1. The standard distributions differ between libraries.
double noise(std::mt19937 &random)
{
    return double(random()) / double(std::mt19937::max() / 2) - 1;
}

/// A resonance of the mouth.
void resonate(Signal &signal, double frequency, double bandwidth)
{
    const double radius = std::exp(-M_PI * bandwidth / rate);
    const double feedback = 2 * radius * std::cos(2 * M_PI * frequency / rate);
    double last = 0;
    double beforeLast = 0;
    for (double &value : signal) {
        value += feedback * last - radius * radius * beforeLast;
        beforeLast = last;
        last = value;
    }
}

/// The vocal folds: harmonics of a wavering pitch that falls a little, and some breath.
void addVoice(Signal &signal, double pitch, double rollOff, std::mt19937 &random)
{
    double phase = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double time = double(i) / rate;
        phase += 2 * M_PI * pitch * (1 + 0.02 * std::sin(2 * M_PI * 5 * time) - 0.05 * time) / rate;
        for (int harmonic = 1; harmonic * pitch < 4000; ++harmonic)
            signal[i] += std::sin(harmonic * phase) / std::pow(harmonic, rollOff);
        signal[i] += 0.01 * noise(random);
    }
}

/// Brings the signal to a level, fading it in and out.
void shape(Signal &signal, double level, double fadeMs, double decayMs = INFINITY)
{
    const double energy = std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0);
    const double gain = level / std::sqrt(energy / double(signal.size()));
    const double length = double(signal.size()) * 1000 / rate;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double ms = double(i) * 1000 / rate;
        const double fade = std::min({1.0, ms / fadeMs, (length - ms) / fadeMs});
        signal[i] *= gain * fade * std::exp(-ms / decayMs);
    }
}

std::string littleEndian(std::size_t value, int size)
{
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += char(value >> (8 * i));
    return bytes;
}

} // namespace

Take::Take(unsigned seed)
    : m_random(seed)
    , m_roomLevel(between(15, 45))
{}

Take &Take::pause(int milliseconds)
{
    append(silence(milliseconds));
    return *this;
}

Take &Take::add(Kind kind, int milliseconds)
{
    if (milliseconds == 0)
        milliseconds = int(kind == Kind::Click ? between(130, 170) : between(300, 420));
    Signal signal = silence(milliseconds);
    const double pitch = between(0.92, 1.08);
    const double level = between(2000, 4500);

    if (kind == Kind::Hum) {
        addVoice(signal, 190 * pitch, 1.5, m_random);
        resonate(signal, 300, 200);
    } else if (kind == Kind::Syllable) {
        addVoice(signal, 130 * pitch, 0.5, m_random);
        for (const double formant : {730, 1090, 2440})
            resonate(signal, formant * between(0.97, 1.03), 120);
    } else {
        std::generate(signal.begin(), signal.end(), [this] { return noise(m_random); });
        if (kind == Kind::Hiss)
            resonate(signal, 4800 * pitch, 900);
        else
            resonate(signal, 1500 * pitch, 120);
    }
    if (kind == Kind::Click)
        shape(signal, 2 * level, 1, 70);
    else
        shape(signal, level, 25);
    append(signal);
    return *this;
}

double Take::between(double low, double high)
{
    return low + (high - low) * (noise(m_random) + 1) / 2;
}

void Take::append(const std::vector<double> &signal)
{
    for (const double value : signal) {
        m_rumble = 0.7 * m_rumble + m_roomLevel * noise(m_random);
        m_samples.push_back(std::int16_t(std::clamp(value + m_rumble, -32768.0, 32767.0)));
    }
}

Samples trainingTake(Kind kind, unsigned seed)
{
    Take take(seed);
    take.pause(600);
    for (int i = 0; i < 3; ++i)
        take.add(kind).pause(750);
    return take;
}

Samples singleTake(Kind kind, unsigned seed)
{
    return Take(seed).pause(500).add(kind).pause(700);
}

std::string bytesOf(const Samples &samples)
{
    return {reinterpret_cast<const char *>(samples.data()), samples.size() * 2};
}

std::string wavOf(const Samples &samples)
{
    const std::string data = bytesOf(samples);
    return "RIFF" + littleEndian(36 + data.size(), 4) + "WAVEfmt " + littleEndian(16, 4)
           + littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(rate, 4)
           + littleEndian(2 * rate, 4) + littleEndian(2, 2) + littleEndian(16, 2) + "data"
           + littleEndian(data.size(), 4) + data;
}

void writeWav(const std::string &path, const Samples &samples)
{
    std::ofstream(path, std::ios::binary) << wavOf(samples);
}

bool playIntoMicrophone(const Samples &samples)
{
    std::FILE *player =
        popen("pacat --device=microphone --format=s16le --rate=16000 --channels=1", "w");
    if (!player)
        return false;
    std::fwrite(samples.data(), 2, samples.size(), player);
    return pclose(player) == 0;
}

} // namespace sounds
