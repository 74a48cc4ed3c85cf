#include "actuators/keyactuator.h"

#include "actuators/desktop.h"
#include "core/log.h"
#include "platform/key_codes.h"

using platform::KeyInput;
namespace vk = platform::vk;

namespace {

/// The characters that are typed by pressing a key.
constexpr struct
{
    uint character;
    quint16 key;
} controlCharacters[] = {
    {2, vk::Home},   {3, vk::End},     {4, vk::Insert}, {8, vk::Backspace}, {9, vk::Tab},
    {10, vk::Enter}, {27, vk::Escape}, {32, vk::Space}, {127, vk::Delete},
};

} // namespace

KeyActuator::KeyActuator(QObject *parent)
    : Actuator("KeyActuator", parent)
{
    LOG_DEBUG("");
}

KeyActuator::~KeyActuator()
{
    LOG_DEBUG("");
}

void KeyActuator::press()
{
    LOG_DEBUG("press. mode: %i, code: %ls, text: %ls", m_mode, qUtf16Printable(loggedCode()),
              qUtf16Printable(withheld(m_text)));
    platform::Result<> sent;
    if (m_mode == ModeScanCode) {
        LOG_DEBUG("scanCodeMode");
        sent = sendKeys(chord(), m_ignoreNumlock);
    } else if (m_mode == ModeUnicode) {
        sent = Desktop::instance().input.sendKey(character(true));
    }
    if (!sent)
        LOG_ERROR("SendInput: %i", sent.error().code);
}

void KeyActuator::release()
{
    LOG_DEBUG("release. mode: %i, code: %ls, text: %ls", m_mode, qUtf16Printable(loggedCode()),
              qUtf16Printable(withheld(m_text)));
    std::vector<KeyInput> keyUps;
    if (m_mode == ModeScanCode) {
        for (const ChordKey &key : chord())
            keyUps.push_back(key.input(false));
    } else if (m_mode == ModeUnicode) {
        keyUps.push_back(character(false));
    }

    for (const KeyInput &key : keyUps) {
        const platform::Result<> sent = Desktop::instance().input.sendKey(key);
        if (sent)
            continue;
        if (key.form == KeyInput::VirtualKey && key.code == vk::Alt)
            LOG_ERROR("SendInput:");
        else
            LOG_ERROR("SendInput: %i", sent.error().code);
        return;
    }
}

std::vector<Actuator::ChordKey> KeyActuator::chord() const
{
    std::vector<ChordKey> keys;
    if (m_mod & Shift)
        keys.push_back({vk::Shift});
    if (m_mod & Ctrl)
        keys.push_back({vk::Control});
    if (m_mod & Alt)
        keys.push_back({vk::Alt});
    keys.push_back({m_code, m_isScanCode});
    return keys;
}

KeyInput KeyActuator::character(bool down) const
{
    for (const auto &[character, key] : controlCharacters) {
        if (character == m_code)
            return {KeyInput::VirtualKey, key, down};
    }
    return {KeyInput::Unicode, quint16(m_code), down};
}

/// A character is one of the text being typed, which the log does not keep.
QString KeyActuator::loggedCode() const
{
    return m_mode == ModeUnicode ? withheld(QString(QChar(m_code))) : QString::number(m_code);
}

void KeyActuator::load(const QVariant &state)
{
    const QVariantMap map = state.toMap();
    setIsScanCode(map["isScanCode"].toBool());
    setText(map["text"].toString());
    setCode(map["code"].toUInt());
    setMod(map["mod"].toUInt());
}

QVariant KeyActuator::save(const QVariant &state)
{
    QVariantMap map = state.toMap();
    map["text"] = m_text;
    map["code"] = m_code;
    map["mod"] = m_mod;
    map["isScanCode"] = m_isScanCode;
    return map;
}
