#pragma once

#include <QSettings>

/// The settings store, which both editions of the main program and the updater share.
class ApplicationSettings : public QSettings
{
public:
    ApplicationSettings()
        : QSettings("Velmora", "Sorvane Switch")
    {}
};
