#include "actuators/textactuator.h"

#include "actuators/desktop.h"
#include "core/log.h"
#include "platform/key_codes.h"

using platform::KeyInput;

void TextActuatorItem::setEndWithEnter(bool on)
{
    store(this, m_endWithEnter, on, &TextActuatorItem::notifyEndWithEnter);
}

void TextActuatorItem::send()
{
    const QString text = string();
    if (text.isEmpty() && !m_endWithEnter)
        return;
    LOG_DEBUG("sending: %ls", qUtf16Printable(withheld(text)));

    const auto tap = [](KeyInput::Form form, quint16 code) {
        InputSender &input = Desktop::instance().input;
        platform::Result<> sent = input.sendKey({form, code, true});
        if (sent)
            sent = input.sendKey({form, code, false});
        if (!sent)
            LOG_ERROR("SendInput: %i", sent.error().code);
        return bool(sent);
    };
    for (const QChar unit : text) {
        if (!tap(KeyInput::Unicode, unit.unicode()))
            return;
    }
    if (m_endWithEnter)
        tap(KeyInput::VirtualKey, platform::vk::Enter);
}

void TextActuatorItem::load(const QVariant &state)
{
    ActuatorItem::load(state);
    setEndWithEnter(state.toMap().value("endWithEnter").toBool());
}

QVariant TextActuatorItem::save(const QVariant &state)
{
    QVariantMap map = ActuatorItem::save(state).toMap();
    map["endWithEnter"] = m_endWithEnter;
    return map;
}

TextActuator::TextActuator(QObject *parent)
    : ItemActuator("TextActuator", parent)
{
    LOG_DEBUG("");
}

TextActuator::~TextActuator()
{
    LOG_DEBUG("");
}

void TextActuator::load(const QVariant &state)
{
    const QVariantMap map = state.toMap();
    setSpeak(map["speak"].toBool());
    setWrite(map["write"].toBool());
    ItemActuator::load(state);
}

QVariant TextActuator::save(const QVariant &state)
{
    QVariantMap map = ItemActuator::save(state).toMap();
    map["speak"] = m_speak;
    map["write"] = m_write;
    return map;
}
