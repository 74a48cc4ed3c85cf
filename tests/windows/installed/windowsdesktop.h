#pragma once

#include <QJsonObject>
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

/// The installed lumoswitch.exe, started by a new user: each one has documents of its own.
/// A QML warning or a missing module in its log fails the test.
class Program
{
public:
    /// The Windows path of the folder holding lumoswitch.exe.
    explicit Program(QString folder);
    ~Program();

    /// A path in the product folder.
    QString path(const QString &relative = {}) const;
    /// The folder whose files the favourite function opens; it is not among the documents.
    QString favoritesFolder() const;
    void writeDocument(const QString &name, const QJsonObject &content) const;

    /// Starts it without waiting.
    void launch(const QStringList &arguments = {});
    /// Makes a second start and returns its exit code.
    int runAgain(const QStringList &arguments) const;
    int waitForExit();
    void kill();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

    /// log.txt of the latest start.
    QString log() const;
    /// Its QML warnings and missing modules or plugins, each once.
    QStringList complaints() const;
    void waitForLog(const QString &text) const;

private:
    void checkLog();

    QString m_executable;
    QProcess m_process;
    bool m_logChecked = true;
};

} // namespace windows
