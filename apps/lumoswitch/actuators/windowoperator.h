#pragma once

#include "actuators/actuator.h"
#include "platform/window_control.h"

/// The base of the actuators that can operate another program's window.
class WindowOperator : public Actuator
{
    Q_OBJECT
    Q_PROPERTY(uint windowType READ windowType WRITE setWindowType NOTIFY notifyWindowType)

public:
    enum WindowType {
        WindowMaximize,
        WindowMinimize,
        WindowRestore,
        WindowShow,
        WindowClose,
        WindowCut,
        WindowCopy,
        WindowPaste,
        WindowUndo,
        WindowRedo,
        WindowDesktop,
    };
    Q_ENUM(WindowType)

    uint windowType() const { return m_windowType; }
    void setWindowType(uint type);

signals:
    void notifyWindowType();

protected:
    WindowOperator(const QString &identifier, WindowType windowType, QObject *parent);

    /// Performs `windowType`. Failures are logged under the name `caller`.
    void operate(platform::WindowId window, const char *caller) const;

private:
    uint m_windowType;
};
