#pragma once

#include "handoff/applicationsettings.h"

#include <QTemporaryDir>

/// A new user's empty folders and settings store, for as long as it exists.
class FreshHome
{
public:
    FreshHome()
    {
        qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           m_home.filePath("config"));
    }

    /// A path below the home, outside the product folder.
    QString path(const QString &relative) const { return m_home.filePath(relative); }

    void useParvelEdition() { ApplicationSettings().setValue("isParvel", true); }

private:
    QTemporaryDir m_home;
};
