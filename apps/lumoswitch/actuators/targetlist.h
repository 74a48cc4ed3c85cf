#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <optional>

// What the actuators that keep an ordered list of targets have in common.

/// Exchanges two targets. False, with nothing changed, when an index lies outside the list.
template <typename Target>
bool swapTargets(QList<Target> &targets, int first, int second)
{
    if (std::min(first, second) < 0 || std::max(first, second) >= targets.size())
        return false;
    targets.swapItemsAt(first, second);
    return true;
}

/// The index of the first target whose `id` is `wanted`, or -1.
template <typename Target, typename Owner>
int indexOfTarget(const QList<Target *> &targets, int (Owner::*id)() const, int wanted)
{
    const auto found = std::find_if(targets.begin(), targets.end(), [&](const Target *target) {
        return (target->*id)() == wanted;
    });
    return found == targets.end() ? -1 : int(found - targets.begin());
}

/// The order of scanning: the target that was used last comes first.
template <typename Target, typename Owner>
QList<Target *> withLastUsedFirst(QList<Target *> targets, int (Owner::*id)() const, int lastUsed)
{
    std::stable_partition(targets.begin(), targets.end(),
                          [&](const Target *target) { return (target->*id)() == lastUsed; });
    return targets;
}

/// Each target's own settings, in list order.
template <typename Target>
QVariantList saveTargets(const QList<Target *> &targets)
{
    QVariantList maps;
    for (Target *target : targets)
        maps.append(target->save(QVariantMap()));
    return maps;
}

/// The number that an external command names its target by; none when the text is no number.
inline std::optional<int> parseTargetId(const QString &text)
{
    bool isNumber = false;
    const int id = text.toInt(&isNumber);
    return isNumber ? std::optional(id) : std::nullopt;
}
