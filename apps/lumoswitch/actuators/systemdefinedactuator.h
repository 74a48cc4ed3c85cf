#pragma once

#include "actuators/actuator.h"
#include "actuators/systemdefinedtarget.h"

/// Keeps the fixed targets that its panel defines, in the user's order.
class SystemDefinedActuator : public Actuator
{
    Q_OBJECT
    Q_PROPERTY(
        QQmlListProperty<SystemDefinedStepingTarget> targets READ targets NOTIFY notifyTargets)
    Q_PROPERTY(QQmlListProperty<SystemDefinedStepingTarget> steppingTargets READ steppingTargets
                   NOTIFY notifyTargets)
    Q_PROPERTY(int lastUsed MEMBER m_lastUsed NOTIFY notifyLastUsed)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY notifyEmpty)
    Q_PROPERTY(
        bool allowExternalTargeting MEMBER m_allowExternalTargeting NOTIFY notifyAllowExtTarg)
    Q_PROPERTY(int activeCount READ activeCount NOTIFY notifyActiveCount)

public:
    explicit SystemDefinedActuator(QObject *parent = nullptr);
    ~SystemDefinedActuator() override;

    QQmlListProperty<SystemDefinedStepingTarget> targets() { return readOnlyList(this, m_targets); }
    QQmlListProperty<SystemDefinedStepingTarget> steppingTargets();
    bool isEmpty() const { return m_targets.isEmpty(); }
    int activeCount() const { return m_activeCount; }

    /// Returns the target's index. A target that is still listed dies with the actuator.
    Q_INVOKABLE int addTarget(SystemDefinedStepingTarget *target);
    Q_INVOKABLE void removeTarget(int targetId);
    Q_INVOKABLE void swap(int tar1, int tar2);
    Q_INVOKABLE int count() const { return m_targets.size(); }
    /// The active target, when there is exactly one.
    Q_INVOKABLE SystemDefinedStepingTarget *getActive() const;
    Q_INVOKABLE SystemDefinedStepingTarget *getWithTargetId(int givenTargetId) const;

    /// Expects the panel to have added its targets.
    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;
    bool takeCommand(const QString &targetId) override;

public slots:
    void activeChanged(bool isActive);

signals:
    void executeExternal(int givenId);
    void notifyTargets();
    void notifyLastUsed();
    void notifyEmpty();
    void notifyAllowExtTarg();
    void notifyActiveCount();

private:
    using Target = SystemDefinedStepingTarget;

    int indexOf(int targetId) const;

    QList<Target *> m_targets;
    QList<Target *> m_steppingTargets;
    int m_lastUsed = Target::noId;
    bool m_allowExternalTargeting = true;
    int m_activeCount = 0;
};
