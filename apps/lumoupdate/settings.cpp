#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace {

Q_LOGGING_CATEGORY(settingsLog, "lumoupdate.settings")

const char fileKey[] = "Update/InstallerExe";
const char versionKey[] = "Update/InstallerVersion";
const char argumentsKey[] = "Update/InstallerArguments";
const char inhibitKey[] = "Update/InhibitUpdateNotifications";

/// Empty when there is no cache.
QString downloadPath()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + "/Sorvane Switch Updates";
}

} // namespace

UpdateSource UpdateSource::load()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    QSettings file(folder.filePath("lumoupdate.ini"), QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    // A value with a comma, as in "Firm, Inc.", is read as a list.
    const auto text = [&](const char *key) { return file.value(key).toStringList().join(", "); };
    return {QUrl(text("serviceUrl")), text("publisher"), folder.filePath(text("trustedRoots"))};
}

QString UpdateSettings::language() const
{
    return m_store.value("Language").toString();
}

QString UpdateSettings::installerFile() const
{
    return m_store.value(fileKey).toString();
}

QString UpdateSettings::installerVersion() const
{
    return m_store.value(versionKey).toString();
}

QString UpdateSettings::installerArguments() const
{
    return m_store.value(argumentsKey).toString();
}

void UpdateSettings::expectInstaller(const QString &version, const QString &arguments)
{
    m_store.setValue(versionKey, version);
    m_store.setValue(argumentsKey, arguments);
}

void UpdateSettings::setInstallerFile(const QString &path)
{
    m_store.setValue(fileKey, path);
}

bool UpdateSettings::hasInstaller(const QString &version) const
{
    return !version.isEmpty() && version == installerVersion() && QFile::exists(installerFile());
}

void UpdateSettings::forgetInstaller()
{
    for (const char *key : {fileKey, versionKey, argumentsKey})
        m_store.remove(key);
}

void UpdateSettings::clearInstaller()
{
    if (QFile::exists(installerFile()))
        QFile::remove(installerFile());
    forgetInstaller();
}

void UpdateSettings::removeStrayDownloads() const
{
    const QFileInfo folder(downloadPath());
    if (!folder.isDir() || folder.isSymLink())
        return;

    const QString installer = QFileInfo(installerFile()).canonicalFilePath(); // empty if none
    const bool isDownloading = !installerVersion().isEmpty() && installerFile().isEmpty();
    const QFileInfoList entries =
        QDir(folder.filePath())
            .entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const bool isInstaller = !installer.isEmpty() && entry.canonicalFilePath() == installer;
        if (isInstaller || (isDownloading && entry.suffix() == "part"))
            continue;
        // Removing a link removes the link only. A started installer may still be running from
        // its file, which a later run then tries again.
        QFile file(entry.filePath());
        if (!file.remove())
            qCDebug(settingsLog) << "Cannot remove" << entry.filePath() << file.errorString();
    }
}

bool UpdateSettings::inhibitsNotifications() const
{
    return m_store.value(inhibitKey).toBool();
}

void UpdateSettings::setInhibitsNotifications(bool inhibits)
{
    if (inhibits)
        m_store.setValue(inhibitKey, true);
    else
        m_store.remove(inhibitKey);
}

QString downloadFolder()
{
    const QString folder = downloadPath();
    const bool isPrivate =
        !folder.isEmpty() && QDir().mkpath(folder)
        && QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return isPrivate ? folder : QString();
}
