#pragma once

#include "actuators/windowoperator.h"

/// Operates the foreground program: its window, its focused control, or the text around its caret.
class WindowsActuator : public WindowOperator
{
    Q_OBJECT
    Q_PROPERTY(uint type MEMBER m_type WRITE setType NOTIFY notifyType)
    Q_PROPERTY(uint messageType MEMBER m_messageType WRITE setMessageType NOTIFY notifyMessageType)
    Q_PROPERTY(uint cursorType MEMBER m_cursorType WRITE setCursorType NOTIFY notifyCursorType)

public:
    enum Type { Window, Message, Cursor };
    Q_ENUM(Type)
    enum MessageType {
        MessageNull = 0,
        MessageCut = platform::WindowControl::Cut,
        MessageCopy = platform::WindowControl::Copy,
        MessagePaste = platform::WindowControl::Paste,
    };
    Q_ENUM(MessageType)
    enum CursorType {
        CursorSelectBack,
        CursorSelectForward,
        CursorSelectLine,
        CursorClearSelection,
        CursorSelectWord,
        CursorMoveEndOfWord,
    };
    Q_ENUM(CursorType)

    explicit WindowsActuator(QObject *parent = nullptr);
    ~WindowsActuator() override;

    void setType(uint type) { store(this, m_type, type, &WindowsActuator::notifyType); }
    void setMessageType(uint type);
    void setCursorType(uint type);

    Q_INVOKABLE void press();
    /// The press does it all.
    Q_INVOKABLE void release() {}

    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;

signals:
    void notifyType();
    void notifyMessageType();
    void notifyCursorType();

private:
    void postMessage() const;
    void moveCaret() const;

    uint m_type = Window;
    uint m_messageType = MessageNull;
    uint m_cursorType = CursorSelectBack;
};
