#pragma once

#include "core/property.h"

#include <QObject>
#include <QPointer>

class Button;

/// A press or release. Each Button updates its one event in place, so read it during the signal.
class ButtonEvent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint64 duration READ duration WRITE setDuration NOTIFY notifyDuration)
    Q_PROPERTY(Button *button READ button WRITE setButton NOTIFY notifyButton)
    Q_PROPERTY(uint type READ type WRITE setType NOTIFY notifyType)
    Q_PROPERTY(bool repeat READ repeat WRITE setRepeat)

public:
    enum Type { TypePressed, TypeReleased };
    Q_ENUM(Type)

    explicit ButtonEvent(QObject *parent = nullptr);

    /// Milliseconds: of a release the time held, of a press the time since the last release.
    quint64 duration() const { return m_duration; }
    Button *button() const;
    uint type() const { return m_type; }
    bool repeat() const { return m_repeat; }

    void setDuration(quint64 ms) { store(this, m_duration, ms, &ButtonEvent::notifyDuration); }
    void setButton(Button *button);
    void setType(uint type) { store(this, m_type, type, &ButtonEvent::notifyType); }
    void setRepeat(bool repeat) { m_repeat = repeat; }

signals:
    void notifyDuration();
    void notifyButton();
    void notifyType();

private:
    quint64 m_duration = 0;
    QPointer<QObject> m_button;
    uint m_type = TypePressed;
    bool m_repeat = false;
};
