#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

const char fileKey[] = "Update/InstallerExe";
const char versionKey[] = "Update/InstallerVersion";
const char argumentsKey[] = "Update/InstallerArguments";
const char inhibitKey[] = "Update/InhibitUpdateNotifications";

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

void UpdateSettings::clearInstaller()
{
    if (QFile::exists(installerFile()))
        QFile::remove(installerFile());
    for (const char *key : {fileKey, versionKey, argumentsKey})
        m_store.remove(key);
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
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString folder = cache + "/Sorvane Switch Updates";
    const bool isPrivate =
        !cache.isEmpty() && QDir().mkpath(folder)
        && QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return isPrivate ? folder : QString();
}
