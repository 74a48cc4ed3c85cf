#include "core/app/types.h"

#include "communication/speech/sapi5.h"
#include "core/configuration.h"
#include "core/externalcommandlistener.h"
#include "core/imageprovider.h"
#include "core/secondopenlistener.h"
#include "core/sleepsignaler.h"
#include "core/startup.h"
#include "core/systemtasks.h"
#include "core/systemtrayicon.h"
#include "core/uinative.h"

#include <QQmlEngine>

namespace {

template <typename T>
void add(const char *module, const char *name)
{
    qmlRegisterType<T>(module, 1, 0, name);
}

template <typename T>
void addSingleton(const char *module, const char *name)
{
    qmlRegisterSingletonType<T>(module, 1, 0, name,
                                [](QQmlEngine *, QJSEngine *) -> QObject * { return new T; });
}

void registerCoreTypes()
{
    add<SleepSignaler>("Shutdown", "SleepSignaler");
    add<SecondOpenListener>("Shutdown", "SecondOpenListener");
    add<ExternalCommandListener>("Shutdown", "ExternalCommandListener");
    add<SystemTasks>("Shutdown", "SystemTasks");
    add<SystemTrayIcon>("Buttons", "SystemTrayIcon");
    add<Startup>("Buttons", "Startup");
    add<Configuration>("Buttons", "Configuration");
    add<ImageEnumerator>("Buttons", "ImageEnumerator");
    add<ImageProvider>("Buttons", "ImageProvider");
    add<ImageSpec>("Buttons", "ImageSpec");
    addSingleton<UINative>("UINative", "UINative");
}

void registerCommunicationTypes()
{
    add<Sapi5>("Buttons", "Sapi5");
}

} // namespace

void registerTypes()
{
    registerCoreTypes();
    registerCommunicationTypes();
}
