#pragma once

#include "actuators/actuator.h"
#include "platform/injection.h"

/// Sends one key: a chord of Shift, Ctrl and Alt with a key, or a single character.
class KeyActuator : public Actuator
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER m_text WRITE setText NOTIFY notifyText)
    Q_PROPERTY(uint code MEMBER m_code WRITE setCode NOTIFY notifyCode)
    Q_PROPERTY(uint mod MEMBER m_mod WRITE setMod NOTIFY notifyMod)
    Q_PROPERTY(bool isScanCode MEMBER m_isScanCode WRITE setIsScanCode NOTIFY notifyIsScanCode)
    Q_PROPERTY(uint mode MEMBER m_mode WRITE setMode NOTIFY notifyMode)
    Q_PROPERTY(bool ignoreNumlock MEMBER m_ignoreNumlock NOTIFY notifyIgnoreNumlock)

public:
    enum Modifiers { Shift = 1, Ctrl = 2, Alt = 4 };
    Q_ENUM(Modifiers)
    /// `code` is a scan code or virtual key in the first mode, a UTF-16 code unit in the second.
    enum Mode { ModeScanCode, ModeUnicode };
    Q_ENUM(Mode)

    explicit KeyActuator(QObject *parent = nullptr);
    ~KeyActuator() override;

    void setText(const QString &text) { store(this, m_text, text, &KeyActuator::notifyText); }
    void setCode(uint code) { store(this, m_code, code, &KeyActuator::notifyCode); }
    void setMod(uint mod) { store(this, m_mod, mod, &KeyActuator::notifyMod); }
    void setIsScanCode(bool is) { store(this, m_isScanCode, is, &KeyActuator::notifyIsScanCode); }
    void setMode(uint mode) { store(this, m_mode, mode, &KeyActuator::notifyMode); }

    Q_INVOKABLE void setModBits(uint m) { m_mod |= m; }
    Q_INVOKABLE void clrModBits(uint m) { m_mod &= ~m; }
    Q_INVOKABLE bool getModBits(uint m) const { return m_mod & m; }

    /// A chord goes out whole on the press; a character is down from press to release.
    Q_INVOKABLE void press();
    Q_INVOKABLE void release();

    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;

signals:
    void notifyText();
    void notifyCode();
    void notifyMod();
    void notifyIsScanCode();
    void notifyMode();
    void notifyIgnoreNumlock();

private:
    std::vector<ChordKey> chord() const;
    platform::KeyInput character(bool down) const;
    QString loggedCode() const;

    QString m_text;
    uint m_code = 0;
    uint m_mod = 0;
    bool m_isScanCode = false;
    uint m_mode = ModeScanCode;
    bool m_ignoreNumlock = false;
};
