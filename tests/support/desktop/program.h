#pragma once

#include "support/desktop/element.h"

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace desktop {

/// The real lumoswitch, installed for a new user: each Program has data and settings of its own,
/// which last from one start to the next. A QML warning or a crash fails the test.
class Program
{
public:
    enum class Edition { Standard, Parvel };

    explicit Program(Edition edition = Edition::Standard);
    /// The Windows program at this path ("C:/Program Files/..." or a Linux one), started under Wine
    /// in the prefix of the environment's WINEPREFIX, as a new user of that prefix would: the
    /// documents are in the user's AppData and the settings in the prefix's registry. The program
    /// has no accessibility bus there, so a test finds its windows by their titles. A missing
    /// module in its log fails the test too.
    Program(const QString &windowsProgram, const QProcessEnvironment &wine);
    ~Program();

    static QString executable(const QString &name = "lumoswitch");

    /// The environment of every start; change it before starting.
    QProcessEnvironment environment;
    /// The file to start, for a test that installs the programs elsewhere.
    QString file = executable();

    /// A path in the product folder.
    QString path(const QString &relative = {}) const;
    /// The folder whose files the favourite function opens; it is not among the documents.
    QString favoritesFolder() const;
    QByteArray readFile(const QString &relative) const;
    void writeFile(const QString &relative, const QByteArray &content) const;
    /// The user's copy of "config", "layouts", "phrases" or "locale".
    QJsonObject document(const QString &name) const;
    void writeDocument(const QString &name, const QJsonObject &content) const;
    /// The file of the application settings, on Linux.
    QString settingsFile() const;

    /// Starts it, and waits until it has loaded its documents and answers.
    void start(const QStringList &arguments = {});
    /// Starts it without waiting.
    void launch(const QStringList &arguments = {});
    /// Makes a second start and returns its exit code.
    int runAgain(const QStringList &arguments) const;
    /// Asks the window manager to close the settings window.
    void closeWindow() const;
    /// Waits for the end and returns the exit code.
    int waitForExit();
    void kill();

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 pid() const { return m_process.processId(); }
    /// What the latest start has written to the debugger output, which holds every log line; under
    /// Wine, which shows no debugger output, its log.txt.
    QString log() const;
    /// Its QML warnings and sanitizer reports, each once.
    QStringList complaints() const;
    void waitForLog(const QString &text) const;
    /// An edit made in the first second after the start is not marked as a change.
    void waitUntilEditable() const { waitForLog("Main: Accepting changes"); }

    Element root() const;
    bool shows(const QString &name, const QString &role = {}) const;
    /// Waits for a visible control.
    Element element(const QString &name, const QString &role = {}) const;
    void click(const QString &name, const QString &role = {}) const { element(name, role).click(); }

private:
    void startProcess(QProcess &process, const QStringList &arguments) const;
    void checkLog();

    QTemporaryDir m_home;
    QString m_productName;
    QString m_productFolder;
    QString m_favoritesFolder;
    /// What starts the file, such as "wine"; empty for a program of this system.
    QString m_launcher;
    QString m_logFile;
    QProcess m_process;
    bool m_logChecked = true;
};

} // namespace desktop
