#include "support/desktop/user.h"

#include "support/desktop/waiting.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace desktop {
namespace {

QString xdotool(const QStringList &arguments)
{
    return runTool("xdotool", arguments);
}

QString number(MouseButton button)
{
    return QString::number(int(button));
}

} // namespace

QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(patienceMs))
        fail(tool + ": " + process.errorString());
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

void tapKey(const QString &key)
{
    xdotool({"key", key});
}

void holdKey(const QString &key)
{
    xdotool({"keydown", key});
}

void releaseKey(const QString &key)
{
    xdotool({"keyup", key});
}

void typeText(const QString &text)
{
    xdotool({"type", "--", text});
}

void movePointer(QPoint position)
{
    xdotool({"mousemove", QString::number(position.x()), QString::number(position.y())});
}

QPoint pointerPosition()
{
    const QStringList fields = xdotool({"getmouselocation"}).split(' '); // x:1 y:2 ...
    return {fields.value(0).mid(2).toInt(), fields.value(1).mid(2).toInt()};
}

void clickMouse(MouseButton button)
{
    xdotool({"mousedown", number(button), "mouseup", number(button)});
}

void holdMouse(MouseButton button)
{
    xdotool({"mousedown", number(button)});
}

void releaseMouse(MouseButton button)
{
    xdotool({"mouseup", number(button)});
}

void clickTrayIcon(const QString &program)
{
    // 0x1a00007 "title": ("program" "Class")  22x22+0+0  +1554+875
    const QRegularExpression icon("\\(\"" + program + R"(" .* \+(\d+)\+(\d+))");
    QRegularExpressionMatch place;
    const auto hasSettled = [&] {
        const QString before = place.captured();
        QTest::qWait(100); // The tray arranges its icons after it has taken one in.
        place = icon.match(runTool("xwininfo", {"-tree", "-name", "panel"}));
        return place.hasMatch() && place.captured() == before;
    };
    if (!waitFor("the tray icon of " + program, hasSettled))
        return;
    movePointer({place.captured(1).toInt() + 10, place.captured(2).toInt() + 10});
    clickMouse();
}

void setClipboard(const QString &text)
{
    // The owner must answer at any time, which a test that is waiting for the program does not.
    runTool("sh", {"-c", R"(printf %s "$0" | xclip -selection clipboard >/dev/null 2>&1)", text});
    waitFor("the clipboard", [&] { return clipboardText() == text.trimmed(); });
}

QString clipboardText()
{
    return runTool("xclip", {"-selection", "clipboard", "-out"});
}

QString activeWindowTitle()
{
    return xdotool({"getactivewindow", "getwindowname"});
}

void screenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QTest::qWait(500); // Painting and transitions report no end.
    runTool("import", {"-window", "root", folder + '/' + name + ".png"});
}

} // namespace desktop
