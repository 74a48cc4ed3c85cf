#pragma once

#include <QPoint>
#include <QStringList>

/// What the person at the desktop does. Keys have their X names: "F5", "space", "ctrl+a".
namespace desktop {

enum class MouseButton { Left = 1, Middle, Right, WheelUp, WheelDown };

/// Runs a tool to its end and returns its trimmed output.
QString runTool(const QString &tool, const QStringList &arguments);

void tapKey(const QString &key);
void holdKey(const QString &key);
void releaseKey(const QString &key);
void typeText(const QString &text);

void movePointer(QPoint position);
QPoint pointerPosition();
void clickMouse(MouseButton button = MouseButton::Left);
void holdMouse(MouseButton button = MouseButton::Left);
void releaseMouse(MouseButton button = MouseButton::Left);

void clickTrayIcon(const QString &program = "lumoswitch");

void setClipboard(const QString &text);
QString clipboardText();

/// The title of the window that receives the keys.
QString activeWindowTitle();

/// Saves the screen as NAME.png in the folder $SCREENSHOTS, when that is set.
void screenshot(const QString &name);

} // namespace desktop
