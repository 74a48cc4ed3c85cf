#pragma once

#include "input/button.h"

#include <QMap>

/// All the switches of the program, whatever their source. Relays their events by identifier.
class ButtonSet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint pressDelay READ pressDelay WRITE setPressDelay NOTIFY notifyPressDelay)
    Q_PROPERTY(uint repeatDelay READ repeatDelay WRITE setRepeatDelay NOTIFY notifyRepeatDelay)
    Q_PROPERTY(uint releaseDelay READ releaseDelay WRITE setReleaseDelay NOTIFY notifyReleaseDelay)
    Q_PROPERTY(bool acceptNewButtons READ acceptNewButtons WRITE setAcceptNewButtons NOTIFY
                   notifyAcceptNewButtons)

public:
    explicit ButtonSet(QObject *parent = nullptr);

    uint pressDelay() const { return m_pressDelay; }
    uint repeatDelay() const { return m_repeatDelay; }
    uint releaseDelay() const { return m_releaseDelay; }
    bool acceptNewButtons() const { return m_acceptNewButtons; }

    void setPressDelay(uint ms) { store(this, m_pressDelay, ms, &ButtonSet::notifyPressDelay); }
    void setRepeatDelay(uint ms) { store(this, m_repeatDelay, ms, &ButtonSet::notifyRepeatDelay); }
    void setReleaseDelay(uint ms);
    void setAcceptNewButtons(bool accept);

    /// Adds the button, or a new empty one. A button that had the same identifier is removed.
    Q_INVOKABLE bool add(Button *btn = nullptr, bool force = false);
    /// Deletes the button, whoever its parent is.
    Q_INVOKABLE bool remove(Button *btn);
    Q_INVOKABLE Button *get(uint identifier) const;
    void applyDefaultDelays(Button *btn) const;

    Q_INVOKABLE void executeExternal(int identifier = 65535, int actuatorId = 255,
                                     const QString &targetId = {});
    Q_INVOKABLE virtual bool noiseRecived(const QString &activatedModel);

    /// Both take the root object of the configuration.
    Q_INVOKABLE virtual void load(const QVariant &state);
    Q_INVOKABLE virtual QVariant save(const QVariant &state);

signals:
    void pressed(uint identifier, bool repeat = false);
    void released(uint identifier, bool repeat = false);
    void added(uint identifier);
    void removing(uint identifier);
    void removed(uint identifier);

    void notifyPressDelay();
    void notifyRepeatDelay();
    void notifyReleaseDelay();
    void notifyAcceptNewButtons();

private:
    void onButtonEvent(const ButtonEvent *event);
    uint freeIdentifier() const;

    QMap<uint, Button *> m_buttons;
    uint m_pressDelay = 0;
    uint m_repeatDelay = 2000;
    uint m_releaseDelay = 200;
    bool m_acceptNewButtons = false;
};
