#pragma once

#include "handoff/applicationsettings.h"

#include <QUrl>

/// Where updates come from and who may sign them: lumoupdate.ini beside the program. Without that
/// file there are no updates.
struct UpdateSource
{
    QUrl serviceUrl;
    QString publisher;
    QString trustedRoots;

    static UpdateSource load();
};

/// What the updater remembers, in the main program's settings store.
class UpdateSettings
{
public:
    QString language() const;

    QString installerFile() const;
    QString installerVersion() const;
    QString installerArguments() const;
    void expectInstaller(const QString &version, const QString &arguments);
    void setInstallerFile(const QString &path);
    bool hasInstaller(const QString &version) const;
    /// Forgets the installer, whose file a later run removes.
    void forgetInstaller();
    /// Forgets the installer and deletes its file.
    void clearInstaller();
    /// Deletes the files in the download folder that are neither the installer nor, while it is
    /// being downloaded, its part.
    void removeStrayDownloads() const;

    bool inhibitsNotifications() const;
    void setInhibitsNotifications(bool inhibits);

private:
    ApplicationSettings m_store;
};

/// A folder that only the user can write to, so that an installer cannot be swapped between its
/// check and its start. Empty when there can be none.
QString downloadFolder();
