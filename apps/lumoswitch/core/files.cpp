#include "core/files.h"

#include "core/log.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

/// QSaveFile writes beside the file, under its name and six random letters. A word that a person
/// adds, such as "backup", "Backup" or "BACKUP", is no such copy; one copy in twenty looks like one
/// and stays too.
bool isSaveFileSuffix(const QString &letters)
{
    const QString rest = letters.mid(1);
    return rest != rest.toLower() && letters != letters.toUpper();
}

} // namespace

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

void removeUnfinishedWrites(const QString &folder, const QStringList &names)
{
    static const QRegularExpression copy(R"(^(.+)\.([A-Za-z]{6})$)");
    if (folder.isEmpty())
        return;

    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QRegularExpressionMatch match = copy.match(name);
        if (!match.hasMatch() || !isSaveFileSuffix(match.captured(2))
            || !QDir::match(names, match.captured(1)))
            continue;
        if (QFile::remove(dir.filePath(name)))
            LOG_INFO("removed %ls, left by a write that did not end", qUtf16Printable(name));
        else
            LOG_ERROR("could not remove %ls", qUtf16Printable(dir.filePath(name)));
    }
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
