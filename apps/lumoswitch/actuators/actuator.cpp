#include "actuators/actuator.h"

#include "actuators/desktop.h"
#include "core/log.h"
#include "platform/key_codes.h"

using platform::KeyInput;

Actuator::Actuator(const QString &identifier, QObject *parent)
    : QObject(parent)
    , m_identifier(identifier)
{
    LOG_DEBUG("identifier: %ls", qUtf16Printable(identifier));
}

Actuator::~Actuator()
{
    LOG_DEBUG("");
}

void Actuator::setIdentifier(const QString &identifier)
{
    store(this, m_identifier, identifier, &Actuator::notifyIdentifier);
}

void Actuator::load(const QVariant &) {}

QVariant Actuator::save(const QVariant &state)
{
    return state;
}

bool Actuator::takeCommand(const QString &)
{
    return false;
}

KeyInput Actuator::ChordKey::input(bool down) const
{
    return {isScanCode ? KeyInput::ScanCode : KeyInput::VirtualKey, quint16(code), down};
}

platform::Result<> Actuator::sendKeys(const std::vector<ChordKey> &keys, bool ignoreNumlock)
{
    InputSender &input = Desktop::instance().input;
    const bool toggleNumLock = !ignoreNumlock && input.isNumLockOn();

    std::vector<KeyInput> batch;
    batch.reserve(2 * keys.size() + 4);
    const auto addNumLockToggle = [&] {
        if (toggleNumLock) {
            batch.push_back({KeyInput::VirtualKey, platform::vk::NumLock, true});
            batch.push_back({KeyInput::VirtualKey, platform::vk::NumLock, false});
        }
    };

    addNumLockToggle();
    for (const ChordKey &key : keys) {
        if (key.isScanCode)
            LOG_DEBUG("pressing scancode %i", key.code);
        batch.push_back(key.input(true));
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        batch.push_back(key->input(false));
    addNumLockToggle();

    LOG_DEBUG("Sending down. numlockstate: %i", toggleNumLock);
    platform::Result<> sent = input.send(batch);
    if (!sent) {
        LOG_DEBUG("Sending");
        LOG_ERROR("SendInput error: %i", sent.error().code);
    }
    return sent;
}
