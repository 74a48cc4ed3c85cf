#include "input/keyboardbutton.h"

#include "core/log.h"

KeyboardButton::KeyboardButton(QObject *parent)
    : QObject(parent)
{
    LOG_DEBUG("");
}

KeyboardButton::~KeyboardButton()
{
    LOG_DEBUG("");
}
