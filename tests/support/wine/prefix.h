#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace desktop {

/// A Windows of its own under Wine: a copy of the Wine prefix that CTest makes, with a server of
/// its own. What a test installs, trusts or changes there goes with it.
class WinePrefix
{
public:
    WinePrefix();
    ~WinePrefix();

    /// What a program needs to run in this prefix.
    QProcessEnvironment environment() const;
    /// Starts a Windows program, given by its Linux or its Windows path, with these arguments.
    void start(QProcess &process, const QString &program, const QStringList &arguments = {}) const;
    /// Runs one to its end, and fails when it does not succeed.
    void run(const QString &program, const QStringList &arguments) const;

    /// Makes Windows trust the authority of this PEM file, for servers and for programs alike, as
    /// an administrator would who installs it among the machine's root authorities.
    void trust(const QString &certificateFile) const;

    /// The Linux path of a file in the user's profile, such as "AppData/Roaming".
    QString userPath(const QString &relative) const;
    /// The Linux path of a file below C:.
    QString drivePath(const QString &relative) const;

    /// Visible top-level windows with this title, that Wine has not put off the screen.
    static QStringList windows(const QString &title);

private:
    QTemporaryDir m_folder;
    QString m_prefix;
    QProcessEnvironment m_environment;
};

} // namespace desktop
