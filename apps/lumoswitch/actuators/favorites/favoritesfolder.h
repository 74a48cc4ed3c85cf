#pragma once

#include "platform/file_info.h"

#include <QFileSystemWatcher>
#include <QTimer>

#include <memory>

/// The folder into which the user drops shortcuts. Every button's explorer shares the one listing
/// and the one watch.
class FavoritesFolder : public QObject
{
    Q_OBJECT

public:
    struct Entry
    {
        QString path; ///< In native form.
        QString name;
        QString typeName;
        platform::FileIcon icon;
    };

    /// Lives for as long as somebody holds it.
    static std::shared_ptr<FavoritesFolder> shared();

    QString path() const { return m_path; }
    /// In the order of their file names.
    const std::vector<Entry> &entries() const { return m_entries; }
    /// Creates the folder and its description where they are missing, and watches it.
    bool create();

signals:
    void changed();

private:
    FavoritesFolder();

    void list();

    const QString m_path;
    std::vector<Entry> m_entries;
    QFileSystemWatcher m_watcher;
    QTimer m_settling;
};
