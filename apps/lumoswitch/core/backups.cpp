#include "core/backups.h"

#include "core/configdocument.h"
#include "core/files.h"
#include "core/log.h"
#include "core/system.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

const char automaticStamp[] = "Automatic";

QString configBackupPath(const QDir &folder, const QString &stamp)
{
    return QDir::toNativeSeparators(folder.filePath("ConfigBackup_" + stamp + ".swbk"));
}

QString layoutsBackupPath(const QDir &folder, const QString &stamp)
{
    return QDir::toNativeSeparators(folder.filePath("LayoutsBackup_" + stamp + ".swbkl"));
}

/// A damaged or foreign file never takes the place of a good one, in either direction.
bool copySettings(const QString &from, const QString &to)
{
    const QByteArray content = readFile(from).value_or(QByteArray());
    if (!ConfigDocument::parse(content)) {
        LOG_ERROR("%ls holds no settings", qUtf16Printable(from));
        return false;
    }
    return writeAtomically(to, content);
}

} // namespace

QString Backups::folder()
{
    return System::pathInDirectory("backups");
}

QString Backups::automaticBackupPath()
{
    return configBackupPath(folder(), automaticStamp);
}

QString Backups::make(Kind kind)
{
    const auto report = [](const QString &text) { log("debug", "SystemTasks::makeBackup", text); };

    const QString backups = folder();
    if (backups.isEmpty()) {
        report("Error: could not get appdata folder.");
        return {};
    }
    if (!QFileInfo::exists(backups)) {
        report("Backup folder did not exits. Creating");
        QDir().mkdir(backups);
    }

    const QString config = System::pathInDirectory("config.json");
    if (!QFileInfo::exists(config)) {
        report("Error: could not locate config.json file: " + config);
        return {};
    }

    const bool manual = kind == Kind::Manual;
    const QString stamp =
        manual ? QString::number(QDateTime::currentSecsSinceEpoch()) : automaticStamp;
    QString configBackup = configBackupPath(backups, stamp);
    if ((manual && QFileInfo::exists(configBackup)) || !copySettings(config, configBackup))
        return {};

    const QString layouts = System::pathInDirectory("layouts.json");
    const QString layoutsBackup = layoutsBackupPath(backups, stamp);
    if (!QFileInfo::exists(layouts)) {
        QFile::remove(layoutsBackup);
    } else if (!copySettings(layouts, layoutsBackup)) {
        // The automatic backup is the only one of its kind: better a mixed pair than none.
        if (manual) {
            report("ERROR: failed to copy layouts. Deleting current config backup");
            QFile::remove(configBackup);
        }
        return {};
    }
    return configBackup;
}

bool Backups::restore(const QString &path)
{
    const auto report = [](const QString &text) { log("debug", "SystemTasks::loadBackup", text); };

    const QFileInfo chosen(path);
    if (!chosen.exists()) {
        report(QString("Error: file %1 does not exist").arg(path));
        return false;
    }

    const QString config = System::pathInDirectory("config.json");
    if (config.isEmpty()) {
        report("Error: could not get appdata folder.");
        return false;
    }
    if (!copySettings(path, config)) {
        report("ERROR: could not copy backup file! Keeping the current config.");
        return false;
    }

    const QString stamp = chosen.fileName().section('_', -1).section('.', 0, 0);
    const QString partner = layoutsBackupPath(chosen.dir(), stamp);
    if (!QFileInfo::exists(partner)) {
        report(QString("Warning: file %1 does not exist. This will cause errors if layouts are "
                       "missing.")
                   .arg(partner));
    } else if (!copySettings(partner, System::pathInDirectory("layouts.json"))) {
        report("ERROR: could not copy layout backup file! Keeping the current layouts.");
        return false;
    }
    return true;
}
