#pragma once

#include <QString>

namespace desktop {

/// Empty when the file cannot be read.
QByteArray contentOf(const QString &path);

/// Writes a file, making its folder when needed.
void putFile(const QString &path, const QByteArray &content);

} // namespace desktop
