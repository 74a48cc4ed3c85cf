#pragma once

#include "environment/targets/deviceactuatortarget.h"
#include "environment/targets/devicetargetlist.h"

#include <QObject>
#include <QVariant>

/// The one list of all the user's device targets, which it owns.
class DeviceListManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> targets READ targets NOTIFY notifyTargets)

public:
    explicit DeviceListManager(QObject *parent = nullptr);
    ~DeviceListManager() override;

    QList<QObject *> targets() const { return m_targets.objects(); }
    bool isLoaded() const { return m_loaded; }
    int nextFreeTargetId() { return m_targets.nextFreeId(); }

    /// Has every entry under "targets" created through loadTarget(), after those already listed.
    Q_INVOKABLE void load(const QVariant &state);
    Q_INVOKABLE QVariant save(const QVariant &state) const;

    /// Returns the target's identifier, which it is given here if it has none.
    Q_INVOKABLE int addTarget(DeviceActuatorTarget *target);
    Q_INVOKABLE DeviceActuatorTarget *getDevice(int targetId) const;
    Q_INVOKABLE void removeDevice(int targetId);
    Q_INVOKABLE DeviceActuatorTarget *at(int i) const { return m_targets.value(i); }
    Q_INVOKABLE int count() const { return m_targets.size(); }
    Q_INVOKABLE void actuate(int targetId);

signals:
    void notifyTargets();
    void notifyEmpty();
    void loadDone();
    /// The receiver creates a target of the stored kind, loads it and calls addTarget().
    void loadTarget(const QVariant &state);
    void removing(int dyingId);

private:
    bool m_loaded = false;
    DeviceTargetList m_targets;
    /// Stored targets that nobody could create. They are saved again as they came.
    QVariantList m_unknownTargets;
};
