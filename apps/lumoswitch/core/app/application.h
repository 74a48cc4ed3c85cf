#pragma once

#include "core/startup.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QTranslator>

class Instance;

/// The program: its branding, language and command line, and the engine that runs its documents.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    /// Runs the program in the first instance and returns the event loop's result. A later start
    /// hands its wish to the first and returns -1.
    int start(Instance &instance);

    void applyEdition(bool parvel);

private slots:
    void launchMain();
    void checkoutLogFile();

private:
    void installTranslators();
    void readCommandLine();
    void wakeFirstInstance();

    Startup m_startup;
    QTranslator m_qtTranslator;
    QTranslator m_controlsTranslator;
    QTranslator m_programTranslator;
    QQmlApplicationEngine m_engine; // goes first: its documents make their last saves then
    bool m_commandForwarded = false;
};
