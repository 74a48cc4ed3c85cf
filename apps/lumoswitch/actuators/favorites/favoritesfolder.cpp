#include "actuators/favorites/favoritesfolder.h"

#include "core/files.h"
#include "core/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace fs = std::filesystem;

namespace {

const QString descriptionName = QStringLiteral("desktop.ini");
constexpr int folderNameResource = 102;
// A new file is announced before it has any content.
constexpr int settlingTime = 200;

// The log names the explorer, as whose part the rest of the program knows this folder.
constexpr const char *creating = "FavoritesExplorer::createFavoritesDirectory";
constexpr const char *listing = "FavoritesExplorer::listFavorites";

void writeDescription(const QString &path)
{
    log("debug", creating, "Creating %s", qUtf8Printable(QDir::toNativeSeparators(path)));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    file.write(QStringLiteral("[.ShellClassInfo]\n"
                              "IconResource=%1,0\n"
                              "InfoTip=@%1,-%2\n"
                              "LocalizedResourceName=@%1,-%2\n"
                              "DefaultDropEffect=4\n"
                              "[ViewState]\n"
                              "Mode=1\n"
                              "Vid={0057D0E0-3573-11CF-AE69-08002B2E1262}\n"
                              "FolderType=Generic\n")
                   .arg(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()),
                        QString::number(folderNameResource))
                   .toLocal8Bit());
}

bool isFavorite(const fs::directory_entry &entry)
{
    // A link to a folder is a shortcut, not a folder.
    std::error_code ignored;
    const QFileInfo file(toQString(entry.path()));
    return !fs::is_directory(entry.symlink_status(ignored)) && !file.isHidden()
           && file.fileName() != descriptionName;
}

FavoritesFolder::Entry describe(const fs::path &file)
{
    platform::FileInfo info = platform::describeFile(file);
    return {QDir::toNativeSeparators(toQString(file)), QString::fromStdString(info.displayName),
            QString::fromStdString(info.typeName), std::move(info.icon)};
}

} // namespace

std::shared_ptr<FavoritesFolder> FavoritesFolder::shared()
{
    static std::weak_ptr<FavoritesFolder> current;
    std::shared_ptr<FavoritesFolder> folder = current.lock();
    if (!folder) {
        folder.reset(new FavoritesFolder);
        current = folder;
    }
    return folder;
}

FavoritesFolder::FavoritesFolder()
    : m_path(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/Shortcuts")
{
    m_settling.setSingleShot(true);
    m_settling.setInterval(settlingTime);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settling,
            qOverload<>(&QTimer::start));
    connect(&m_settling, &QTimer::timeout, this, &FavoritesFolder::list);
    create();
    list();
}

bool FavoritesFolder::create()
{
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePath(m_path);
    if (!QDir().mkpath(m_path))
        return false;

    const QString description = m_path + '/' + descriptionName;
    if (!QFile::exists(description))
        writeDescription(description);
    platform::applyFolderDescription(toPath(description));
    m_watcher.addPath(m_path);
    return true;
}

void FavoritesFolder::list()
{
    log("debug", listing, "Searching: %s", qUtf8Printable(m_path));
    m_entries.clear();
    // A folder that was deleted has lost its watch, even when it has been made anew since.
    if ((!QFileInfo(m_path).isDir() || m_watcher.directories().isEmpty()) && !create()) {
        log("error", listing, "Failed to create directory: %s", qUtf8Printable(m_path));
        emit changed();
        return;
    }

    std::error_code error;
    fs::directory_iterator entry(toPath(m_path), error);
    const char *const step = error ? "FindFirstFile" : "FindNextFile";
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        if (isFavorite(*entry))
            m_entries.push_back(describe(entry->path()));
    }
    if (error)
        log("error", listing, "%s: %i", step, error.value());

    std::sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
        return a.path.compare(b.path, Qt::CaseInsensitive) < 0;
    });
    emit changed();
}
