#pragma once

#include <QList>
#include <QObject>

class DeviceActuatorTarget;

/// An ordered list of targets that it does not own, with the allocation of their identifiers.
class DeviceTargetList : public QList<DeviceActuatorTarget *>
{
public:
    /// The first target with that identifier, or null.
    DeviceActuatorTarget *find(int targetId) const;
    /// An identifier that no target of the list carries and that has not been handed out before.
    int nextFreeId();
    /// Appends the target, after giving it an identifier if it has none.
    void add(DeviceActuatorTarget *target);
    /// The list in the form that QML reads.
    QList<QObject *> objects() const;

private:
    int m_idCounter = 0;
};
