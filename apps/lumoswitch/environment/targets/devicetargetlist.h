#pragma once

#include <QList>
#include <QObject>
#include <QSet>

class DeviceActuatorTarget;

/// An ordered list of targets that it does not own, with the allocation of their identifiers.
class DeviceTargetList : public QList<DeviceActuatorTarget *>
{
public:
    /// The first target with that identifier, or null.
    DeviceActuatorTarget *find(int targetId) const;
    /// An identifier that no target of the list carries, that is not held back and that has not
    /// been handed out before.
    int nextFreeId();
    /// Keeps an identifier from being handed out, for a target that is kept outside the list.
    void holdBack(int targetId) { m_heldBack.insert(targetId); }
    /// Appends the target, after giving it an identifier if it has none.
    void add(DeviceActuatorTarget *target);
    /// The list in the form that QML reads.
    QList<QObject *> objects() const;

private:
    int m_idCounter = 0;
    QSet<int> m_heldBack;
};
