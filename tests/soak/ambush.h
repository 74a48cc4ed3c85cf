#pragma once

#include <QString>

#include <future>

namespace soak {

/// Kills a process in the middle of a save. A save takes a few milliseconds, which a kill at a
/// random time would hardly ever hit, so this counts the changes to the files instead.
class Ambush
{
public:
    /// Strikes at that change below the folder, not counting the log's, or once the changes stop.
    Ambush(qint64 pid, const QString &folder, int changeNumber);

    /// Waits for the kill, and returns how many changes came before it.
    int wait() { return m_changes.get(); }

private:
    std::future<int> m_changes;
};

} // namespace soak
