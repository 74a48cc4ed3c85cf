#pragma once

#include <QRandomGenerator>

/// The choices of a run, which $SEED repeats. The program's timing is not repeated with them.
namespace soak {

inline int between(int lowest, int highest)
{
    static QRandomGenerator generator(quint32(qEnvironmentVariableIntValue("SEED")));
    return generator.bounded(lowest, highest + 1);
}

inline bool percent(int share)
{
    return between(1, 100) <= share;
}

template <typename List>
auto anyOf(const List &list)
{
    return list[between(0, int(std::size(list)) - 1)];
}

} // namespace soak
