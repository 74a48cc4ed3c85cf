#pragma once

#include "actuators/actuator.h"
#include "environment/targets/devicelistmanager.h"
#include "environment/targets/devicetargetlist.h"

#include <QPointer>

/// A button's selection from the device list. Several buttons may refer to the same target.
class DeviceActuator : public Actuator
{
    Q_OBJECT
    Q_PROPERTY(DeviceListManager *listManager READ listManager WRITE setListManager NOTIFY
                   notifyListManager)
    Q_PROPERTY(QList<QObject *> targets READ targets NOTIFY notifyTargets)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY notifyEmpty)

public:
    explicit DeviceActuator(QObject *parent = nullptr);
    ~DeviceActuator() override;

    DeviceListManager *listManager() const { return m_listManager; }
    void setListManager(DeviceListManager *listManager);
    QList<QObject *> targets() const { return m_targets.objects(); }
    bool isEmpty() const { return m_targets.isEmpty(); }
    int nextFreeTargetId() { return m_targets.nextFreeId(); }

    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;
    bool takeCommand(const QString &targetId) override;

    Q_INVOKABLE DeviceActuatorTarget *getTarget(int targetId) const;
    /// Returns the target's position in the list.
    Q_INVOKABLE int addTarget(DeviceActuatorTarget *target);
    Q_INVOKABLE bool addById(int targetId);
    Q_INVOKABLE void removeTarget(int targetId) { handleRemove(targetId); }
    Q_INVOKABLE void swap(int tar1, int tar2);
    Q_INVOKABLE int count() const { return m_targets.size(); }
    Q_INVOKABLE bool contains(int givenId) const { return getTarget(givenId) != nullptr; }

public slots:
    void loadDevices();
    void handleRemove(int dyingId);

signals:
    void notifyListManager();
    void notifyTargets();
    void notifyEmpty();
    /// A command from outside the program asks for this target to be run.
    void executeExternal(int givenId);

private:
    void loadDevicesWhenListed();
    QVariantList moveToDeviceList(const QVariantList &storedTargets);
    void forget(int dyingId);

    QPointer<DeviceListManager> m_listManager;
    DeviceTargetList m_targets;
    /// What load() read, until the device list can resolve it: identifiers, or whole targets as
    /// older versions stored them.
    QVariantList m_pending;
};
