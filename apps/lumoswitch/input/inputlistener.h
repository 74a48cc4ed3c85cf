#pragma once

#include "input/inputlistenersingleton.h"

/// The face of InputListenerSingleton for the UI documents.
class InputListener : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool allowKeyboardListening READ allowKeyboardListening WRITE
                   setAllowKeyboardListening NOTIFY notifyAllowKeyboardListening)
    Q_PROPERTY(bool allowMouseListening READ allowMouseListening WRITE setAllowMouseListening NOTIFY
                   notifyAllowMouseListening)
    Q_PROPERTY(bool listening READ listening NOTIFY notifyListening)

public:
    explicit InputListener(QObject *parent = nullptr);
    ~InputListener() override;

    bool allowKeyboardListening() const { return m_listener->allowKeyboardListening(); }
    bool allowMouseListening() const { return m_listener->allowMouseListening(); }
    bool listening() const { return m_listener->listening(); }

    void setAllowKeyboardListening(bool allow) { m_listener->setAllowKeyboardListening(allow); }
    void setAllowMouseListening(bool allow) { m_listener->setAllowMouseListening(allow); }
    Q_INVOKABLE void setListen(bool b) { m_listener->setListen(b); }

    Q_INVOKABLE bool hookInputListeners() { return m_listener->hookInputListeners(); }
    Q_INVOKABLE bool unhookInputListeners() { return m_listener->unhookInputListeners(); }

signals:
    void buttonPressed(int btn);
    void buttonReleased(int btn);
    void notifyAllowKeyboardListening();
    void notifyAllowMouseListening();
    void notifyListening();

private:
    InputListenerSingleton *const m_listener = InputListenerSingleton::instance();
};
