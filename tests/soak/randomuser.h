#pragma once

#include "soak/household.h"

namespace soak {

/// Someone who presses, holds, points and sends commands without looking at the screen.
class RandomUser
{
public:
    explicit RandomUser(Household &household);

    void actFor(int seconds);

    /// Gets the program back to rest by a user's own means, and fails when that cannot be done.
    /// At rest a switch types, nothing is held down and no window is shown or owned.
    void comeToRest();

    int actionCount() const { return m_actionCount; }

private:
    void act();
    void pressTwoAtOnce();
    void point();
    void sendCommand();

    /// Empty at rest.
    QString findUnrest();
    bool aSwitchTypes();

    Household &m_household;
    std::optional<desktop::Editor> m_editor;
    /// Most presses go to the same switch as the last, or no scan would get far.
    int m_current = 0;
    int m_actionCount = 0;
};

} // namespace soak
