#include "core/app/updatehandoff.h"

#include "core/files.h"
#include "platform/elevation.h"
#include "platform/shell.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace {

Q_LOGGING_CATEGORY(handOffLog, "liblumoupdate")

void startUpdater()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString updater = QStandardPaths::findExecutable("lumoupdate", {folder});
    if (updater.isEmpty()) {
        qCWarning(handOffLog) << "There is no lumoupdate in" << folder;
        return;
    }

    const std::vector<std::string> arguments{"--tray"};
    auto started = platform::shellStart(toPath(updater), arguments);
    if (!started && platform::callsForElevation(started.error()))
        started = platform::startElevated(toPath(updater), arguments);
    if (!started)
        qCWarning(handOffLog, "Failed to start lumoupdate: %s", started.error().text.c_str());
}

} // namespace

AppUpdateBroadcastWindow::AppUpdateBroadcastWindow()
{
    connect(&m_request, &CloseRequest::received, this, [this] {
        qCInfo(handOffLog, "Received termination request from lumoupdate");
        emit appUpdateStartingCloseTheAppNow();
    });
}

UpdateHandOff::UpdateHandOff()
{
    QObject::connect(&m_receiver, &AppUpdateBroadcastWindow::appUpdateStartingCloseTheAppNow,
                     &QCoreApplication::quit);
    startUpdater();
}

UpdateHandOff::~UpdateHandOff()
{
    qCDebug(handOffLog, "Sending termination request to lumoupdate");
    CloseRequest::post(CloseRequest::Addressee::Updater);
}
