#include "core/app/application.h"

#include "core/app/commandline.h"
#include "core/app/instance.h"
#include "core/app/rendering.h"
#include "core/app/translations.h"
#include "core/app/types.h"
#include "core/configuration.h"
#include "core/edition.h"
#include "core/engine.h"
#include "core/exception.h"
#include "core/externalcommandlistener.h"
#include "core/log.h"
#include "core/secondopenlistener.h"

#include <QIcon>
#include <QMessageBox>
#include <QThread>

namespace {

constexpr int notFirstInstance = -1;

void showCritical(const QString &text)
{
    QMessageBox::critical(nullptr, QApplication::applicationName(), text);
}

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    connect(this, &QCoreApplication::aboutToQuit, this, &Application::checkoutLogFile);
    applyEdition(Edition::current().isParvel);
    setApplicationVersion(PROGRAM_VERSION);
    setQuitOnLastWindowClosed(false);
    // Else Qt closes our windows at log-off, and takes the settings window's delay for a veto: the
    // computer would stay on, with the program that operates it gone.
    setFallbackSessionManagementEnabled(false);
    setUpRendering();

    m_translations.emplace();

    readCommandLine();
    registerTypes();

    // Not before the locale is settled: the engine installs Qt's translations for it, too.
    m_engine = std::make_unique<QQmlApplicationEngine>();
    setApplicationEngine(m_engine.get());
}

Application::~Application()
{
    m_engine.reset();
    // Qt Quick leaves parts of its last window to an event loop that will not run again.
    sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int Application::start(Instance &instance)
{
    switch (instance.claim()) {
    case Instance::Role::First:
        return run();
    case Instance::Role::Later:
        if (!m_commandForwarded)
            wakeFirstInstance();
        break;
    case Instance::Role::Unknown:
        showCritical(tr("Could not create mutex."));
        break;
    }
    return notFirstInstance;
}

void Application::applyEdition(bool parvel)
{
    const Edition &edition = Edition::of(parvel);
    setApplicationName(edition.programName);
    setWindowIcon(QIcon(edition.icon));
    setOrganizationName(edition.organisation);
    setOrganizationDomain(edition.domain);
}

void Application::launchMain()
{
    LOG_DEBUG("thread: %i", int(reinterpret_cast<quintptr>(QThread::currentThreadId())));
    m_engine->load(QUrl("qrc:///qml/Main.qml"));

    // Without its documents the program would run on unseen and keep every later start out.
    if (m_engine->rootObjects().isEmpty())
        throw Exception("Application::launchMain: the user interface could not be loaded");
}

void Application::checkoutLogFile()
{
    try {
        Instance::recordOrderlyEnd(true);
    } catch (const std::exception &) {
        LOG_ERROR("Exception");
    }
}

int Application::run()
{
    m_updateHandOff.emplace();
    launchMain();
    const int result = exec();
    if (result != 0)
        Instance::recordOrderlyEnd(false); // the documents gave up, and the log says why
    return result;
}

void Application::readCommandLine()
{
    CommandLine commandLine;
    commandLine.process(arguments());
    m_startup.setArgs(QVariantMap{{"minimized", commandLine.minimized()}});

    if (const auto command = commandLine.buttonCommand()) {
        ExternalCommandListener listener;
        m_commandForwarded = listener.initialiseMemory();
        if (m_commandForwarded)
            listener.writeToMemory(command->identifier, command->actuator, command->target);
    }
}

void Application::wakeFirstInstance()
{
    if (SecondOpenListener::requestFullScreen() == SecondOpenListener::Answer::Refused)
        showCritical(tr("Application is already running."));
}
