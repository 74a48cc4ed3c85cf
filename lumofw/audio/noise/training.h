#pragma once

#include "lumofw/audio/noise/features.h"
#include "lumofw/audio/noise/noise_model.h"

namespace lumofw {

/// Collects the frames of a sequence of recordings (sessions) and makes a model after the last.
class Training
{
public:
    void setSessionCount(int count) { m_sessionCount = count; }
    /// Setting it to the session count abandons the sequence.
    void setCurrentSession(int session) { m_currentSession = session; }

    void beginSession();
    /// Whether the frames to come are the user's sound or the silence around it.
    void setCollectingNoise(bool noise);
    /// Returns a status code; any failure means that the recording should stop.
    int record(const Features &frame);
    /// Judges all that the sequence has collected so far.
    void endSession();

    /// The result of the session that has ended. After a good last session it makes the model.
    JsonPtr conclude();

    /// Names the model that waits to be taken, if there is one.
    void nameModel(const std::string &name);
    ModelPtr takeModel() { return std::move(m_model); }

private:
    enum class Status {
        Ongoing,
        Good,
        InternalError,
        LimitReached,
        TooLittleNoise,
        TooLittleSilence
    };

    Status judge() const;
    const char *statusName() const;

    int m_sessionCount = 1;
    int m_currentSession = 0;
    Status m_status = Status::Ongoing;
    bool m_collectingNoise = false;
    std::vector<Features> m_noise;
    std::vector<Features> m_silence;
    std::shared_ptr<NoiseModel> m_model;
};

} // namespace lumofw
