#include "actuators/hotkeyactuator.h"

#include "core/log.h"
#include "platform/key_codes.h"

namespace vk = platform::vk;

void HotkeyActuatorItem::setUseWindows(bool on)
{
    store(this, m_windows, on, &HotkeyActuatorItem::notifyUseWindows);
}

void HotkeyActuatorItem::setCode(uint code)
{
    m_code = code;
    if (m_code && m_vkCode)
        setVkCode(0);
    emit notifyCode();
}

void HotkeyActuatorItem::setVkCode(uint vkCode)
{
    m_vkCode = vkCode;
    if (m_code && m_vkCode)
        setCode(0);
    emit notifyVkCode();
}

void HotkeyActuatorItem::setUsedButtonText(const QString &text)
{
    store(this, m_usedButtonText, text, &HotkeyActuatorItem::notifyUsedButtonText);
}

void HotkeyActuatorItem::send()
{
    LOG_DEBUG("press. code: %i, text: %ls", m_code, qUtf16Printable(m_usedButtonText));
    LOG_DEBUG("scanCodeMode");

    std::vector<Actuator::ChordKey> keys;
    if (m_shift)
        keys.push_back({vk::Shift});
    if (m_ctrl) {
        LOG_DEBUG("Using ctrl");
        keys.push_back({vk::Control});
    }
    if (m_alt)
        keys.push_back({vk::Alt});
    if (m_windows)
        keys.push_back({vk::LeftWindows});
    keys.push_back({m_code ? m_code : m_vkCode, m_code != 0});

    if (const platform::Result<> sent = Actuator::sendKeys(keys); !sent)
        LOG_ERROR("SendInput press : %i", sent.error().code);
}

void HotkeyActuatorItem::load(const QVariant &state)
{
    ActuatorItem::load(state);
    const QVariantMap map = state.toMap();
    setUseShift(map["useShift"].toBool());
    setUseCtrl(map["useCtrl"].toBool());
    setUseAlt(map["useAlt"].toBool());
    setUseWindows(map["useWindows"].toBool());
    setUsedButtonText(map["usedButtonText"].toString());
    // A stored item may hold both codes, and keeps them.
    store(this, m_code, map["code"].toUInt(), &HotkeyActuatorItem::notifyCode);
    store(this, m_vkCode, map["vkCode"].toUInt(), &HotkeyActuatorItem::notifyVkCode);
}

QVariant HotkeyActuatorItem::save(const QVariant &state)
{
    QVariantMap map = ActuatorItem::save(state).toMap();
    map["useShift"] = m_shift;
    map["useCtrl"] = m_ctrl;
    map["useAlt"] = m_alt;
    map["useWindows"] = m_windows;
    map["code"] = m_code;
    map["vkCode"] = m_vkCode;
    map["usedButtonText"] = m_usedButtonText;
    return map;
}

HotkeyActuator::HotkeyActuator(QObject *parent)
    : ItemActuator("HotkeyActuator", parent)
{
    LOG_DEBUG("");
}

HotkeyActuator::~HotkeyActuator()
{
    LOG_DEBUG("");
}
