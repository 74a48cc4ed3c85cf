#pragma once

/// When a receiver that was lost is tried again, and which outcomes of the tries the user is told.
///
/// Whoever depends on the receiver may have no other way to tell us that it is back, so it is
/// looked for at every tick for as long as it takes. Each outcome is told once: a try that fails as
/// the one before it did is no news, and such tries come less and less often. Looking for a
/// receiver that is not there costs nothing and is done at every tick, so that one plugged in again
/// is tried at once.
class RegainSchedule
{
public:
    enum class Outcome {
        Opened,
        Absent,          ///< no receiver is plugged in
        WrongPort,       ///< none on the port that the settings name
        PortUnavailable, ///< its port is busy, refused or fails
        Mute,            ///< it does not answer
    };

    /// In ticks between tries: a minute, at the usual two seconds a tick.
    static constexpr int longestWait = 30;

    /// At a tick at which receivers are found: whether to try one now. So it is when the receivers
    /// differ from those of the last try.
    bool isDue(bool receiversChanged);
    /// Records how a try, or a look that found none, ended. Whether that is news to the user.
    bool record(Outcome outcome);
    /// Whether the user has been told of a failure, so that the next try may well be no news.
    bool hasToldAFailure() const { return m_last != Outcome::Opened; }

private:
    Outcome m_last = Outcome::Opened;
    int m_wait = 1;   ///< ticks from the end of one try to the next
    int m_waited = 0; ///< since the last try ended
};
