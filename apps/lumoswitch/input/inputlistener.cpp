#include "input/inputlistener.h"

#include "core/log.h"

InputListener::InputListener(QObject *parent)
    : QObject(parent)
{
    LOG_DEBUG("");
    using Singleton = InputListenerSingleton;
    connect(m_listener, &Singleton::buttonPressed, this, &InputListener::buttonPressed);
    connect(m_listener, &Singleton::buttonReleased, this, &InputListener::buttonReleased);
    connect(m_listener, &Singleton::allowKeyboardListeningChanged, this,
            &InputListener::notifyAllowKeyboardListening);
    connect(m_listener, &Singleton::allowMouseListeningChanged, this,
            &InputListener::notifyAllowMouseListening);
    connect(m_listener, &Singleton::listeningChange, this, &InputListener::notifyListening);
}

InputListener::~InputListener()
{
    LOG_DEBUG("");
}
