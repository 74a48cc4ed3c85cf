#include "input/radio/eldatbuttonset.h"

#include "core/log.h"

void EldatButton::incoming(const EldatDevice::Message &message)
{
    LOG_DEBUG("tg: %i", message.type);
    reportDown(message.time);
}

void EldatButton::load(const QVariant &state)
{
    Button::load(state);
    setSerial(state.toMap().value("serial").toUInt());
}

QVariant EldatButton::save(const QVariant &state)
{
    QVariantMap entry = Button::save(state).toMap();
    entry["eldatButton"] = true;
    entry["serial"] = m_serial;
    return entry;
}

void EldatButtonSet::setDevice(EldatDevice *device)
{
    m_device = device;
    emit notifyDevice();
}

bool EldatButtonSet::add(EldatButton *btn, bool force)
{
    return btn && insert(btn->serial(), btn, force);
}

EldatButton *EldatButtonSet::get(uint serial) const
{
    return static_cast<EldatButton *>(find(serial));
}

void EldatButtonSet::refresh()
{
    // Other lines do not count as the one of this poll: behind the ten acknowledgements of a
    // burst, a key that is held would be released and pressed again.
    EldatDevice::Message message;
    while (m_device && m_device->read(message)) {
        if (message.type == EldatDevice::Message::Received) {
            deliver(message);
            break;
        }
    }
    refreshButtons();
}

uint EldatButtonSet::idOf(const PolledButton *button) const
{
    return static_cast<const EldatButton *>(button)->serial();
}

void EldatButtonSet::loadEntry(const QVariantMap &entry)
{
    if (!entry["eldatButton"].toBool())
        return;
    auto *button = new EldatButton(this);
    button->load(entry);
    if (!add(button, true))
        delete button;
}

void EldatButtonSet::deliver(const EldatDevice::Message &telegram)
{
    const uint sender = telegram.value << 2;
    const uint key = uint(telegram.key - 'A');
    const uint serial = sender + key;
    LOG_DEBUG("serial: %i, key: %i mapKey: %i", sender, key, serial);

    if (!get(serial) && parentSet()) {
        auto *button = new EldatButton(this);
        button->setSerial(serial);
        parentSet()->applyDefaultDelays(button);
        if (!add(button))
            delete button;
    }
    if (EldatButton *button = get(serial))
        button->incoming(telegram);
}
