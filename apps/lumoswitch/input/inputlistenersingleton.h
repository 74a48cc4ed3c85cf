#pragma once

#include "platform/hooks.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QQueue>
#include <QTimer>

/// Makes keys and mouse buttons switches: swallows the registered ones in every program and
/// reports them to the Buttons. Escape three times turns this off and on.
///
/// It is used from the GUI thread. The hooks consult it on theirs, so typing stays smooth, and
/// Escape still gives the keys back, while the GUI thread is busy.
class InputListenerSingleton : public QObject, private platform::InputFilter
{
    Q_OBJECT

public:
    static InputListenerSingleton *instance();

    /// Replaces the system's hooks, which removes them.
    void setHooks(std::unique_ptr<platform::InputHooks> hooks);
    bool hookInputListeners();
    bool unhookInputListeners();

    void registerKey(int code);
    void unregisterKey(int code);

    /// Announces `count` events that the program is about to inject; they are no presses.
    void ignoreInput(int code, int count);
    /// Ends the announcements after the injection, however many of the events arrived.
    void endIgnoring();

    bool allowKeyboardListening() const;
    bool allowMouseListening() const;
    bool listening() const;
    void setAllowKeyboardListening(bool allow);
    void setAllowMouseListening(bool allow);
    void setListen(bool listen);

public slots:
    void checkPending();
    void clearEscape();

signals:
    void buttonPressed(int btn);
    void buttonReleased(int btn);
    void allowMouseListeningChanged();
    void allowKeyboardListeningChanged();
    void listeningChange();

private:
    struct KeyState
    {
        bool down = false;
        int refCount = 0;
        int ignoreCount = 0;
    };

    struct PendingInput
    {
        int code;
        bool pressed;
    };

    InputListenerSingleton();
    ~InputListenerSingleton() override;

    bool change(bool &flag, bool value);

    bool swallows(const platform::InputEvent &event) override;
    std::set<int> interceptedCodes() override;

    // These expect the mutex to be locked.
    bool filterInput(const platform::InputEvent &event);
    void countEscape(const platform::InputEvent &event);
    bool listensTo(int code) const;

    QTimer m_drainTimer;
    std::unique_ptr<platform::InputHooks> m_hooks;

    mutable QMutex m_mutex; ///< Guards all below. Never held across a call to the hooks.
    bool m_allowMouseListening = false;
    bool m_allowKeyboardListening = false;
    bool m_listening = true;
    QHash<int, KeyState> m_keys;
    QQueue<PendingInput> m_pending;
    int m_escapeCount = 0;
    int m_escapeIgnoreCount = 0;
    std::uint32_t m_lastEscapeTime = 0;
};
