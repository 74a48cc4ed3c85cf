#include "core/files.h"

#include "core/log.h"

#include <QFile>
#include <QSaveFile>

std::filesystem::path toPath(const QString &path)
{
    return std::filesystem::u8path(path.toStdString());
}

QString toQString(const std::filesystem::path &path)
{
    return QString::fromStdString(path.u8string());
}

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

bool writeAtomically(const QString &path, const QByteArray &content)
{
    // commit() overlooks a failure of its own last flush, and would put a truncated file in place
    // when the disk is full.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush()
        && file.commit())
        return true;

    LOG_ERROR("%ls: %ls", qUtf16Printable(path), qUtf16Printable(file.errorString()));
    return false;
}

QString setAside(const QString &path)
{
    QString target = path + ".damaged";
    for (int number = 2; QFile::exists(target); ++number)
        target = path + '.' + QString::number(number) + ".damaged";

    if (!QFile::rename(path, target)) {
        LOG_ERROR("could not rename %ls", qUtf16Printable(path));
        return {};
    }
    LOG_INFO("kept the damaged file as %ls", qUtf16Printable(target));
    return target;
}
