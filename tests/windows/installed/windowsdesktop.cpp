#include "windowsdesktop.h"

#include "support/desktop/user.h"
#include "support/desktop/waiting.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>

using desktop::fail;
using desktop::runTool;
using desktop::waitFor;

namespace windows {
namespace {

/// Under Wine an installer can take long on a loaded machine.
constexpr int installMs = 180'000;

QString xwininfo(const QString &window)
{
    return runTool("xwininfo", {"-id", window});
}

int field(const QString &info, const QString &name)
{
    return QRegularExpression(name + R"(:\s+(-?\d+))").match(info).captured(1).toInt();
}

} // namespace

QString unixPath(const QString &windowsPath)
{
    QString path = windowsPath;
    path.replace('\\', '/');
    return QDir::cleanPath(qEnvironmentVariable("WINEPREFIX") + "/drive_c/" + path.mid(3));
}

QString install(const QString &installer)
{
    QProcess process;
    process.start("wine", {installer, "/S"});
    if (!process.waitForFinished(installMs) || process.exitCode() != 0)
        fail("The installer failed: " + process.readAllStandardError().right(2000));

    const QString programs = "C:/Program Files";
    QDirIterator found(unixPath(programs), {"lumoswitch.exe"}, QDir::Files,
                       QDirIterator::Subdirectories);
    if (found.hasNext())
        return programs + '/'
               + QDir(unixPath(programs)).relativeFilePath(QFileInfo(found.next()).path());
    fail("The installer has installed no lumoswitch.exe");
    return {};
}

QString findWindow(const QString &title)
{
    const QString pattern = '^' + QRegularExpression::escape(title) + '$';
    return runTool("xdotool", {"search", "--onlyvisible", "--name", pattern}).section('\n', 0, 0);
}

QString awaitWindow(const QString &title)
{
    QString window;
    waitFor("the window " + title, [&] { return !(window = findWindow(title)).isEmpty(); });
    return window;
}

void awaitNoWindow(const QString &title)
{
    waitFor("the window " + title + " to close", [&] { return findWindow(title).isEmpty(); });
}

QRect geometryOf(const QString &window)
{
    if (window.isEmpty())
        return {}; // xwininfo would ask for a click on the window.
    const QString info = xwininfo(window);
    return {field(info, "Absolute upper-left X"), field(info, "Absolute upper-left Y"),
            field(info, "Width"), field(info, "Height")};
}

void clickAt(QPoint place)
{
    desktop::movePointer(place);
    desktop::clickMouse();
}

QString geometryText(const QRect &rect)
{
    return QString("%1x%2+%3+%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

QByteArray pictureOf(const QRect &part)
{
    QProcess import;
    import.start("import", {"-window", "root", "-crop", geometryText(part), "rgb:-"});
    if (!import.waitForFinished(desktop::patienceMs))
        fail("import: " + import.errorString());
    return import.readAllStandardOutput();
}

QByteArray awaitStillPicture(const QRect &part)
{
    QByteArray picture;
    waitFor("the screen to stop changing", [&] {
        QTest::qWait(300); // Painting reports no end, so the screen is looked at twice.
        return std::exchange(picture, pictureOf(part)) == picture;
    });
    return picture;
}

Editor::Editor()
{
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
        while (m_process.canReadLine())
            m_text = QString::fromUtf8(m_process.readLine()).chopped(1);
    });
    m_process.start("wine", {EDITOR_EXE});
    awaitWindow("Editor");
    activate();
}

Editor::~Editor()
{
    m_process.disconnect();
    m_process.kill();
    m_process.waitForFinished(desktop::patienceMs);
}

void Editor::activate() const
{
    // A click makes it Wine's foreground window, to which the program's typing goes: Wine gives
    // that place to the window of a tray icon when it docks one, while the keyboard stays. Wine's
    // windows are none of the window manager's business, so the X focus tells whether the keys
    // come here. When a window that had it closes, the focus falls to the window manager, and a
    // click on the window that Wine still takes for the foreground does not bring it back.
    const QString window = awaitWindow("Editor");
    clickAt(geometryOf(window).center());
    waitFor("the editor to have the keyboard", [&] {
        if (runTool("xdotool", {"getwindowfocus", "getwindowname"}) == "Editor")
            return true;
        runTool("xdotool", {"windowfocus", window});
        return false;
    });
}

} // namespace windows
