#include "core/startup.h"

#include "core/files.h"
#include "core/log.h"
#include "platform/autostart.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const char autostartName[] = "Sorvane Switch"; // in both editions
constexpr int autostartCommandCapacity = 260;  // with the terminating zero

QVariant &sharedArgs()
{
    static QVariant args = QVariantMap();
    return args;
}

} // namespace

Startup::Startup(QObject *parent)
    : QObject(parent)
{
    LOG_DEBUG("");
}

Startup::~Startup()
{
    LOG_DEBUG("");
}

QVariant Startup::args() const
{
    return sharedArgs();
}

void Startup::setArgs(const QVariant &args)
{
    sharedArgs() = args.toMap(); // a script's object would not survive its engine
    emit notifyArgs();
}

void Startup::setLaunchOnStartup(bool launch)
{
    m_launchOnStartup = launch;
    writeRegistry();
    emit notifyLaunchOnStartup();
}

void Startup::setLaunchMinimized(bool minimized)
{
    m_launchMinimized = minimized;
    writeRegistry();
    emit notifyLaunchMinimized();
}

void Startup::setLaunchFullScreen(bool fullScreen)
{
    m_launchFullScreen = fullScreen;
    writeRegistry();
    emit notifyLaunchFullScreen();
}

void Startup::load(const QVariant &state)
{
    const QVariantMap map = state.toMap();
    m_launchMinimized = map.value("launchMinimized").toBool();
    m_launchFullScreen = map.value("launchFullScreen").toBool();
    m_launchOnStartup = platform::hasAutostartEntry(autostartName);

    emit notifyLaunchOnStartup();
    emit notifyLaunchMinimized();
    emit notifyLaunchFullScreen();
}

QVariant Startup::save(const QVariant &state)
{
    QVariantMap map = state.toMap();
    map["launchMinimized"] = m_launchMinimized;
    map["launchFullScreen"] = m_launchFullScreen;
    return map;
}

void Startup::writeRegistry()
{
    if (const auto removed = platform::removeAutostartEntry(autostartName); !removed)
        LOG_ERROR("(%i) %s", removed.error().code, removed.error().text.c_str());
    if (!m_launchOnStartup)
        return;

    const QString program = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    const QString options = m_launchMinimized ? " --minimized" : "";
    const QString command = '"' + program + '"' + options;
    LOG_DEBUG("launching '%ls' on startup", qUtf16Printable(command));

    if (command.size() >= autostartCommandCapacity)
        LOG_ERROR("the command is too long");
    else if (const auto written = platform::setAutostartEntry(autostartName, toPath(program),
                                                              options.trimmed().toStdString()))
        return;
    else
        LOG_ERROR("(%i) %s", written.error().code, written.error().text.c_str());

    m_launchOnStartup = false;
    emit notifyLaunchOnStartup();
}
