#pragma once

#include <QString>

namespace System {

/// The product folder, in which every file of the user lives, created when it is missing. Empty
/// when the system has no folder for application data.
QString getDirectory();

/// The path of an entry of the product folder, or an empty text without that folder.
QString pathInDirectory(const QString &name);

} // namespace System
