#include "actuators/windowsactuator.h"

#include "actuators/desktop.h"
#include "core/log.h"
#include "platform/key_codes.h"

namespace {

/// Every step of a press is logged under this name.
constexpr char pressFunction[] = "WindowsActuator::press";

} // namespace

WindowsActuator::WindowsActuator(QObject *parent)
    : WindowOperator("WindowsActuator", WindowMaximize, parent)
{
    LOG_DEBUG("");
}

WindowsActuator::~WindowsActuator()
{
    LOG_DEBUG("");
}

void WindowsActuator::setMessageType(uint type)
{
    store(this, m_messageType, type, &WindowsActuator::notifyMessageType);
}

void WindowsActuator::setCursorType(uint type)
{
    store(this, m_cursorType, type, &WindowsActuator::notifyCursorType);
}

void WindowsActuator::press()
{
    LOG_DEBUG("type: %i", m_type);
    const std::optional<platform::WindowId> window =
        Desktop::instance().windows->foregroundWindow();
    if (!window)
        return;

    if (m_type == Window)
        operate(*window, pressFunction);
    else if (m_type == Message)
        postMessage();
    else if (m_type == Cursor)
        moveCaret();
}

void WindowsActuator::postMessage() const
{
    platform::WindowControl &windows = *Desktop::instance().windows;
    const platform::Result<platform::WindowId> focus = windows.focusWindow();
    if (!focus)
        return log("error", pressFunction, "GetGUIThreadInfo: %i", focus.error().code);

    log("debug", pressFunction, "message: %i", m_messageType);
    if (const platform::Result<> posted = windows.post(*focus, m_messageType); !posted)
        log("error", pressFunction, "PostMessage: %i", posted.error().code);
}

void WindowsActuator::moveCaret() const
{
    using namespace platform::vk;
    const auto chord = [](auto... keys) { return bool(sendKeys({ChordKey{uint(keys)}...})); };

    switch (m_cursorType) {
    case CursorSelectBack:
        log("debug", pressFunction, "sending back");
        log("debug", pressFunction, "%s",
            chord(Shift, Home) ? "It should have worked" : "It failed");
        break;
    case CursorSelectForward:
        chord(Shift, End);
        break;
    case CursorSelectLine:
        if (chord(Home))
            chord(Shift, End);
        break;
    case CursorClearSelection:
        chord(Left);
        break;
    case CursorSelectWord:
        chord(Shift, Control, Left);
        break;
    case CursorMoveEndOfWord:
        if (chord(Control, Right))
            chord(Shift, Control, Left);
        break;
    }
}

void WindowsActuator::load(const QVariant &state)
{
    const QVariantMap map = state.toMap();
    setWindowType(map["windowType"].toUInt());
    setMessageType(map["messageType"].toUInt());
    setType(map["type"].toUInt());
}

QVariant WindowsActuator::save(const QVariant &state)
{
    QVariantMap map = state.toMap();
    map["windowType"] = windowType();
    map["messageType"] = m_messageType;
    map["type"] = m_type;
    return map;
}
