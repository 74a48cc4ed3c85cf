#include "input/buttonevent.h"

#include "input/button.h"

ButtonEvent::ButtonEvent(QObject *parent)
    : QObject(parent)
{}

Button *ButtonEvent::button() const
{
    return qobject_cast<Button *>(m_button);
}

void ButtonEvent::setButton(Button *button)
{
    m_button = button;
    emit notifyButton();
}
