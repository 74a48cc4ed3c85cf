#include "actuators/windowoperator.h"

#include "actuators/desktop.h"
#include "core/log.h"
#include "platform/key_codes.h"

WindowOperator::WindowOperator(const QString &identifier, WindowType windowType, QObject *parent)
    : Actuator(identifier, parent)
    , m_windowType(windowType)
{}

void WindowOperator::setWindowType(uint type)
{
    store(this, m_windowType, type, &WindowOperator::notifyWindowType);
}

void WindowOperator::operate(platform::WindowId window, const char *caller) const
{
    using ShowState = platform::WindowControl::ShowState;
    using platform::vk::Control;

    platform::WindowControl &windows = *Desktop::instance().windows;
    const auto check = [caller](const char *call, const platform::Result<> &result) {
        if (!result)
            log("error", caller, "%s: %i", call, result.error().code);
    };
    const auto chord = [](uint modifier, uint key) { (void)sendKeys({{modifier}, {key}}); };

    switch (m_windowType) {
    case WindowMaximize:
        return check("ShowWindow", windows.show(window, ShowState::Maximized));
    case WindowMinimize:
        return check("ShowWindow", windows.show(window, ShowState::Minimized));
    case WindowRestore:
        return check("ShowWindow", windows.show(window, ShowState::Restored));
    case WindowShow:
        return check("SetForegroundWindow", windows.activate(window));
    case WindowClose:
        return check("PostMessage", windows.close(window));
    case WindowCut:
        return chord(Control, 'X');
    case WindowCopy:
        return chord(Control, 'C');
    case WindowPaste:
        return chord(Control, 'V');
    case WindowUndo:
        return chord(Control, 'Z');
    case WindowRedo:
        return chord(Control, 'Y');
    case WindowDesktop:
        return chord(platform::vk::LeftWindows, 'D');
    default:
        log("error", caller, "Invalid window type: %i", m_windowType);
    }
}
