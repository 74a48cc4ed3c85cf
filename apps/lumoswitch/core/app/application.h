#pragma once

#include "core/app/translations.h"
#include "core/app/updatehandoff.h"
#include "core/startup.h"

#include <QApplication>
#include <QQmlApplicationEngine>

#include <memory>
#include <optional>

class Instance;

/// The program: its branding, language and command line, and the engine that runs its documents.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    ~Application() override;

    /// Runs the program in the first instance and returns the event loop's result. A later start
    /// hands its wish to the first and returns -1.
    int start(Instance &instance);

    void applyEdition(bool parvel);

private slots:
    void launchMain();
    void checkoutLogFile();

private:
    int run();
    void readCommandLine();
    void wakeFirstInstance();

    std::optional<UpdateHandOff> m_updateHandOff; // destroyed last
    Startup m_startup;
    std::optional<Translations> m_translations;
    // Destroyed before the others: its documents make their last saves then.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    bool m_commandForwarded = false;
};
