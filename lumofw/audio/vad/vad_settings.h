#pragma once

#include "lumofw/audio/io/debug_recording.h"
#include "lumofw/audio/vad/level_tracker.h"

namespace lumofw {

/// The parameters of the voice-activity detector. Times count frames.
struct VadSettings
{
    static constexpr int frameMs = 10;
    /// How much of the silence after a sound the output module gets.
    static constexpr int handedOnSilence = 20;

    enum class Mode {
        PassThrough, ///< hands everything on, and only marks where sounds begin and end
        AutoStop,    ///< hands one sound on, or gives up waiting for it
        Auto,        ///< hands every sound on
    };

    /// Takes what a creation argument holds, as it is.
    void read(const LumofwJsonValue *object);
    int set(std::string_view name, const LumofwJsonValue *value);
    JsonPtr get(std::string_view name) const;

    bool detects() const { return mode != Mode::PassThrough; }

    Mode mode = Mode::PassThrough;
    int trailingSilence = 80;
    int extendedTrailingSilence = 250;
    int leadingSilence = 250;
    bool preFilterEnabled = false;
    Sensitivity sensitivity;
    DebugAudioSettings debugAudio;
};

} // namespace lumofw
