#pragma once

#include "support/desktop/steps.h"

namespace desktop {

/// The program with the steps of its "Environment control" page, which is longer than the window.
class SettingsWindow : public Program
{
public:
    explicit SettingsWindow(QJsonObject config = {})
    {
        config["height"] = 820;
        writeDocument("config", config);
    }

    void openEnvironmentPage() const
    {
        waitUntilEditable();
        click("Settings", "push button");
        click("Environment control", "page tab");
    }

    /// Turns the wheel until the control is wholly in sight.
    Element scrollTo(const QString &name, const QString &role,
                     MouseButton wheel = MouseButton::WheelDown) const
    {
        const QRect bar = element({}, "scroll bar").rect();
        Element control;
        waitFor(name, [&] {
            control = root().find(name, role);
            if (control && control.rect().top() > bar.top()
                && control.rect().bottom() < bar.bottom())
                return true;
            movePointer(bar.center());
            clickMouse(wheel);
            return false;
        });
        return control;
    }

    void press(const QString &name, MouseButton wheel = MouseButton::WheelDown) const
    {
        scrollTo(name, "push button", wheel).activate();
    }

    void addDevice(const QString &name, const QString &kind) const
    {
        scrollTo("Device type", "combo box").click();
        click(kind, "list item");
        click("New device", "text");
        typeText(name);
        tapKey("Return");
    }

    void saveAndRestart()
    {
        closeWindow();
        click("Save");
        QCOMPARE(waitForExit(), 0);
        start();
    }
};

} // namespace desktop
