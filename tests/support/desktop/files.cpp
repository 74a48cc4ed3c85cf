#include "support/desktop/files.h"

#include "support/desktop/waiting.h"

#include <QDir>

namespace desktop {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QDir().mkpath(QFileInfo(file).path());
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        fail(path + ": " + file.errorString());
}

} // namespace desktop
