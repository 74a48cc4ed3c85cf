#pragma once

#include "support/sounds/sounds.h"

#include <chrono>
#include <mutex>

namespace sounds {

/// Stands in for the platform's sound devices in a program that links `virtual_microphone`. The
/// engine gets the one that was made last, which must outlive it.
class VirtualMicrophone
{
public:
    enum class Pace {
        /// Waits for the engine: nothing is lost however busy the machine is, and between two
        /// sounds no time passes.
        Patient,
        RealTime,
    };

    VirtualMicrophone();
    ~VirtualMicrophone();

    /// In place of what is left of the last sound.
    void play(Samples samples, Pace pace = Pace::Patient);
    /// Whether the engine has taken it all, and has had time to work on it.
    bool hasPlayed() const;
    bool isCapturing() const;
    void setPlugged(bool plugged);
    bool isPlugged() const;

    class Buffer;

private:
    Samples take(std::size_t room);

    mutable std::mutex m_mutex;
    Samples m_samples;
    std::size_t m_taken = 0;
    int m_emptyPolls = 0;
    Pace m_pace = Pace::Patient;
    std::chrono::steady_clock::time_point m_began;
    bool m_capturing = false;
    bool m_plugged = true;
};

} // namespace sounds
