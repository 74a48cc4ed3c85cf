#pragma once

#include <QString>

/// Backups of the settings: pairs of a copy of config.json and a copy of layouts.json that share a
/// stamp. No file is given up before the one that replaces it is complete.
namespace Backups {

enum class Kind { Manual, Automatic };

/// The folder of the backups, which need not exist. Empty without a product folder.
QString folder();

QString automaticBackupPath();

/// Returns the path of the new pair's configuration file, or an empty text on failure.
QString make(Kind kind);

/// Puts the pair that the configuration file `path` belongs to in place of the user's files.
bool restore(const QString &path);

} // namespace Backups
