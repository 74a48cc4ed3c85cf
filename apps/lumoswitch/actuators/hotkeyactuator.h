#pragma once

#include "actuators/itemactuator.h"

/// A key chord with a name and a picture.
class HotkeyActuatorItem : public ActuatorItem
{
    Q_OBJECT
    Q_PROPERTY(bool useShift MEMBER m_shift WRITE setUseShift NOTIFY notifyUseShift)
    Q_PROPERTY(bool useCtrl MEMBER m_ctrl WRITE setUseCtrl NOTIFY notifyUseCtrl)
    Q_PROPERTY(bool useAlt MEMBER m_alt WRITE setUseAlt NOTIFY notifyUseAlt)
    Q_PROPERTY(bool useWindows MEMBER m_windows WRITE setUseWindows NOTIFY notifyUseWindows)
    Q_PROPERTY(uint code MEMBER m_code WRITE setCode NOTIFY notifyCode)
    Q_PROPERTY(uint vkCode MEMBER m_vkCode WRITE setVkCode NOTIFY notifyVkCode)
    Q_PROPERTY(QString usedButtonText MEMBER m_usedButtonText WRITE setUsedButtonText NOTIFY
                   notifyUsedButtonText)

public:
    enum Modifiers { Shift = 1, Ctrl = 2, Alt = 4, Windows = 8 };
    Q_ENUM(Modifiers)

    using ActuatorItem::ActuatorItem;

    void setUseShift(bool on) { store(this, m_shift, on, &HotkeyActuatorItem::notifyUseShift); }
    void setUseCtrl(bool on) { store(this, m_ctrl, on, &HotkeyActuatorItem::notifyUseCtrl); }
    void setUseAlt(bool on) { store(this, m_alt, on, &HotkeyActuatorItem::notifyUseAlt); }
    void setUseWindows(bool on);
    /// The key is a scan code or a virtual key: setting one clears the other.
    void setCode(uint code);
    void setVkCode(uint vkCode);
    void setUsedButtonText(const QString &text);

    void send() override;
    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;

signals:
    void notifyUseShift();
    void notifyUseCtrl();
    void notifyUseAlt();
    void notifyUseWindows();
    void notifyCode();
    void notifyVkCode();
    void notifyUsedButtonText();

private:
    bool m_shift = false;
    bool m_ctrl = false;
    bool m_alt = false;
    bool m_windows = false;
    uint m_code = 0;
    uint m_vkCode = 0;
    QString m_usedButtonText;
};

class HotkeyActuator : public ItemActuator
{
    Q_OBJECT

public:
    explicit HotkeyActuator(QObject *parent = nullptr);
    ~HotkeyActuator() override;

private:
    ActuatorItem *createItem() override { return new HotkeyActuatorItem(this); }
};
