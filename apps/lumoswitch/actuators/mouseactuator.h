#pragma once

#include "actuators/mousebuttontarget.h"
#include "actuators/windowoperator.h"

#include <QPoint>

/// Does one thing with the mouse for each press: a click, a turn of the wheel, a move, or an
/// operation on the window under the pointer.
class MouseActuator : public WindowOperator
{
    Q_OBJECT
    Q_PROPERTY(uint type MEMBER m_type WRITE setType NOTIFY notifyType)
    Q_PROPERTY(uint buttonType MEMBER m_buttonType WRITE setButtonType NOTIFY notifyButtonType)
    Q_PROPERTY(uint wheelType MEMBER m_wheelType WRITE setWheelType NOTIFY notifyWheelType)
    Q_PROPERTY(
        uint positionType MEMBER m_positionType WRITE setPositionType NOTIFY notifyPositionType)
    Q_PROPERTY(int x MEMBER m_x WRITE setX NOTIFY notifyX)
    Q_PROPERTY(int y MEMBER m_y WRITE setY NOTIFY notifyY)
    Q_PROPERTY(int wheel MEMBER m_wheel WRITE setWheel NOTIFY notifyWheel)
    Q_PROPERTY(bool useSignal MEMBER m_useSignal WRITE setUseSignal NOTIFY notifyUseSignal)
    /// Clicks and wheel turns happen at `x`, `y`, from 0 to 65535 across the virtual desktop.
    Q_PROPERTY(bool positionCursor MEMBER m_positionCursor NOTIFY notifyPositionCursor)
    Q_PROPERTY(int lastUsed MEMBER m_lastUsed WRITE setLastUsed NOTIFY notifyLastUsed)
    Q_PROPERTY(QQmlListProperty<MouseButtonTarget> targets READ targets NOTIFY notifyTargets)
    Q_PROPERTY(QQmlListProperty<MouseButtonTarget> steppingTargets READ steppingTargets NOTIFY
                   notifySteppingTargets)

public:
    enum Type { Button, Wheel, Position, Window, Message };
    Q_ENUM(Type)
    enum ButtonType { ButtonLeft, ButtonMiddle, ButtonRight };
    Q_ENUM(ButtonType)
    enum WheelType { WheelVertical, WheelHorizontal };
    Q_ENUM(WheelType)
    /// In a relative move a positive `y` is upwards.
    enum PositionType { PositionRelative, PositionAbsolute };
    Q_ENUM(PositionType)

    explicit MouseActuator(QObject *parent = nullptr);
    ~MouseActuator() override;

    void setType(uint type) { store(this, m_type, type, &MouseActuator::notifyType); }
    void setButtonType(uint t) { store(this, m_buttonType, t, &MouseActuator::notifyButtonType); }
    void setWheelType(uint t) { store(this, m_wheelType, t, &MouseActuator::notifyWheelType); }
    void setPositionType(uint type);
    void setX(int x) { store(this, m_x, x, &MouseActuator::notifyX); }
    void setY(int y) { store(this, m_y, y, &MouseActuator::notifyY); }
    void setWheel(int notches) { store(this, m_wheel, notches, &MouseActuator::notifyWheel); }
    void setUseSignal(bool use) { store(this, m_useSignal, use, &MouseActuator::notifyUseSignal); }
    void setLastUsed(int identifier) { m_lastUsed = identifier; }

    Q_INVOKABLE void press(bool isRepeat = false);
    Q_INVOKABLE void release(bool isRepeat = false);
    Q_INVOKABLE QPoint getCrusorPosition() const;

    QQmlListProperty<MouseButtonTarget> targets() { return readOnlyList(this, m_targets); }
    QQmlListProperty<MouseButtonTarget> steppingTargets();
    /// Returns the target's index. The caller keeps owning it.
    Q_INVOKABLE int addTarget(MouseButtonTarget *target);
    Q_INVOKABLE void swap(int tar1, int tar2);
    Q_INVOKABLE int count() const { return m_targets.size(); }

    void load(const QVariant &state) override;
    /// Restores the order and the choices from the list that `save` puts under "targets".
    Q_INVOKABLE void loadTargets(const QVariant &state);
    QVariant save(const QVariant &state) override;

signals:
    void notifyType();
    void notifyButtonType();
    void notifyWheelType();
    void notifyPositionType();
    void notifyX();
    void notifyY();
    void notifyWheel();
    void notifyUseSignal();
    void notifyPositionCursor();
    void notifyLastUsed();
    void notifyTargets();
    void notifySteppingTargets();

private:
    platform::MouseInput input(bool down) const;
    platform::Result<> moveFrom(platform::Point position) const;

    uint m_type = Button;
    uint m_buttonType = ButtonLeft;
    uint m_wheelType = WheelVertical;
    uint m_positionType = PositionRelative;
    int m_x = 0;
    int m_y = 0;
    int m_wheel = 0;
    bool m_useSignal = true;
    bool m_positionCursor = false;
    int m_lastUsed = -1;
    QList<MouseButtonTarget *> m_targets;
    QList<MouseButtonTarget *> m_steppingTargets;
};
