#pragma once

#include <QProcess>
#include <QRect>

/// The Windows programs of a Wine prefix, as a person at the desktop meets them. Wine gives each
/// of their windows an X window of the same title, which is how these steps find them.
namespace windows {

/// The Unix path of a Windows path in this run's prefix: "C:/Program Files".
QString unixPath(const QString &windowsPath);

/// Runs an installer silently, as an administrator or the updater would, and returns the Windows
/// path of the folder that it has installed lumoswitch.exe into.
QString install(const QString &installer);

/// The X window of a visible top-level window with exactly this title; empty when there is none.
QString findWindow(const QString &title);
/// Waits for that window and returns it.
QString awaitWindow(const QString &title);
void awaitNoWindow(const QString &title);
/// In screen coordinates, with the frame that Wine draws.
QRect geometryOf(const QString &window);

/// Clicks a point of the screen with the real pointer.
void clickAt(QPoint place);

/// As X programs take it: "WIDTHxHEIGHT+X+Y".
QString geometryText(const QRect &rect);
/// A picture of a part of the screen.
QByteArray pictureOf(const QRect &part);
/// Waits until the picture of that part stops changing, and returns it.
QByteArray awaitStillPicture(const QRect &part);

/// A Windows program titled "Editor" with one text field, which has the focus once constructed.
class Editor
{
public:
    Editor();
    ~Editor();

    QString text() const { return m_text; }
    /// Clicks into the field, so that it has the keyboard.
    void activate() const;

private:
    QProcess m_process;
    QString m_text;
};

} // namespace windows
