#pragma once

#include "core/property.h"
#include "input/buttonevent.h"
#include "input/keyboardbutton.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <limits>
#include <optional>

/// One switch. Turns the raw down and up reports of any source into press events, by its own press
/// delay and repeat rule.
class Button : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool pressed READ isPressed NOTIFY notifyPressed)
    Q_PROPERTY(bool repress READ isRepress NOTIFY notifyRepress)
    Q_PROPERTY(bool loaded READ isLoaded)
    Q_PROPERTY(uint identifier READ identifier NOTIFY notifyIdentifier)
    Q_PROPERTY(QObject *actuator READ actuator WRITE setActuator NOTIFY notifyActuator)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY notifyDisplayName)
    Q_PROPERTY(QString customPresSound READ customPresSound WRITE setCustomPresSound NOTIFY
                   notifyCustomPresSound)
    Q_PROPERTY(
        int presSoundIndex READ presSoundIndex WRITE setPresSoundIndex NOTIFY notifyPresSoundIndex)
    Q_PROPERTY(uint flags READ flags WRITE setFlags NOTIFY notifyFlags)
    Q_PROPERTY(uint pressDelay READ pressDelay WRITE setPressDelay NOTIFY notifyPressDelay)
    Q_PROPERTY(uint repeatDelay READ repeatDelay WRITE setRepeatDelay NOTIFY notifyRepeatDelay)
    Q_PROPERTY(uint pressCount READ pressCount WRITE setPressCount NOTIFY notifyPressCount)
    Q_PROPERTY(ButtonEvent *event READ pressEvent NOTIFY notifyEvent)
    Q_PROPERTY(QQmlListProperty<KeyboardButton> activatingKeys READ activatingKeys NOTIFY
                   notifyActivatingKeys)
    Q_PROPERTY(bool noRepeat READ noRepeat WRITE setNoRepeat NOTIFY notifyNoRepeat)

public:
    enum Flags { BypassPressDelay = 1, BypassRepress = 2 };
    Q_ENUM(Flags)

    static constexpr uint unassigned = std::numeric_limits<uint>::max();

    explicit Button(QObject *parent = nullptr);
    ~Button() override;

    /// True from the down report on, so also while the press delay runs.
    bool isPressed() const { return m_pressed; }
    bool isRepress() const { return m_repress; }
    bool isLoaded() const { return m_loaded; }
    uint identifier() const { return m_identifier; }
    /// The Actuator that the UI routes the presses to; the button only carries it.
    QObject *actuator() const { return m_actuator; }
    QString displayName() const { return m_displayName; }
    QString customPresSound() const { return m_customPresSound; }
    int presSoundIndex() const { return m_presSoundIndex; }
    uint flags() const { return m_flags; }
    uint pressDelay() const { return m_pressDelay; }
    uint repeatDelay() const { return m_repeatDelay; }
    uint pressCount() const { return m_pressCount; }
    ButtonEvent *pressEvent() const { return m_event; }
    QQmlListProperty<KeyboardButton> activatingKeys() { return readOnlyList(this, m_keys); }
    bool noRepeat() const { return m_noRepeat; }

    void setIdentifier(uint id) { store(this, m_identifier, id, &Button::notifyIdentifier); }
    void setActuator(QObject *actuator);
    void setDisplayName(const QString &name);
    void setCustomPresSound(const QString &url);
    void setPresSoundIndex(int index);
    void setFlags(uint flags) { store(this, m_flags, flags, &Button::notifyFlags); }
    void setPressDelay(uint ms) { store(this, m_pressDelay, ms, &Button::notifyPressDelay); }
    void setRepeatDelay(uint ms) { store(this, m_repeatDelay, ms, &Button::notifyRepeatDelay); }
    void setPressCount(uint count) { store(this, m_pressCount, count, &Button::notifyPressCount); }
    void setNoRepeat(bool on) { storeIfChanged(this, m_noRepeat, on, &Button::notifyNoRepeat); }

    Q_INVOKABLE virtual void press(int source = -1);
    virtual void performPress();
    Q_INVOKABLE virtual void release(int source = -1);
    /// The repeat rule, for the sources that poll.
    Q_INVOKABLE virtual void refresh();
    virtual void onKeyPressed(int code);
    virtual void onKeyReleased(int code);

    Q_INVOKABLE virtual void load(const QVariant &state);
    Q_INVOKABLE virtual QVariant save(const QVariant &state);

    Q_INVOKABLE virtual bool noiseRecived(const QString &activatedModel);
    Q_INVOKABLE virtual void toggleNoiseModel(const QString &targetModel);
    Q_INVOKABLE virtual bool hasModel(const QString &targetModel);
    Q_INVOKABLE virtual void removeModel(const QString &targetModel);

    Q_INVOKABLE bool addKey(int givenCode, const QString &name, bool isScancode);
    Q_INVOKABLE bool removeKey(int vkCode);
    Q_INVOKABLE bool keyActivates(int key) const;

    /// The command line that presses this switch from outside.
    Q_INVOKABLE QString getCommand() const;
    /// A text as one argument to add to it.
    Q_INVOKABLE QString quoteArgument(const QString &text) const;

signals:
    void buttonEvent(ButtonEvent *event);
    void executeExternal(int targetActuator, const QString &targetId);

    void notifyPressed();
    void notifyRepress();
    void notifyIdentifier();
    void notifyActuator();
    void notifyDisplayName();
    void notifyCustomPresSound();
    void notifyPresSoundIndex();
    void notifyFlags();
    void notifyPressDelay();
    void notifyRepeatDelay();
    void notifyPressCount();
    void notifyEvent();
    void notifyActivatingKeys();
    void notifyNoRepeat();

protected:
    /// Monotonic time in milliseconds.
    virtual qint64 now() const;

private:
    void sendEvent(ButtonEvent::Type type, qint64 duration, bool repeat);
    qint64 restartHoldClock();
    void setRepress(bool on) { storeIfChanged(this, m_repress, on, &Button::notifyRepress); }
    void loadKeys(const QVariantMap &entry);

    bool m_pressed = false;
    bool m_repress = false;
    bool m_loaded = false;
    uint m_identifier = unassigned;
    QPointer<QObject> m_actuator;
    QString m_displayName;
    QString m_customPresSound;
    int m_presSoundIndex = 0;
    QTimer m_pressDelayTimer;
    std::optional<qint64> m_holdStart; ///< Of the last event; none while the press delay runs.
    uint m_flags = 0;
    uint m_pressDelay = 0;
    uint m_repeatDelay = 2000;
    uint m_pressCount = 0;
    ButtonEvent *m_event;
    QStringList m_noiseModels;
    QList<KeyboardButton *> m_keys;
    bool m_noRepeat = false;
};
