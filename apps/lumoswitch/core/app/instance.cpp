#include "core/app/instance.h"

#include "core/backups.h"
#include "core/externalcommandlistener.h"
#include "core/files.h"
#include "core/log.h"
#include "core/system.h"
#include "handoff/applicationsettings.h"

#include <QDateTime>
#include <QDir>

namespace {

const char mutexName[] = "ef66c645-85e1-4ffc-ab36-736b99918fae";
const char closedKey[] = "closedSuccesfully";

void keepLogOfLastRun(const QDir &folder)
{
    folder.mkdir("Logs");
    QFile::copy(folder.filePath("log.txt"),
                folder.filePath(
                    QStringLiteral("Logs/crashLog%1.txt").arg(QDateTime::currentSecsSinceEpoch())));
}

void openLog()
{
    const QString folder = System::getDirectory();
    if (folder.isEmpty())
        return;

    if (!ApplicationSettings().value(closedKey, false).toBool())
        keepLogOfLastRun(folder);
    __log_set_file(folder + "/log.txt", false);
    qInstallMessageHandler(logMessageHandler);
}

} // namespace

Instance::~Instance()
{
    __log_set_file();
}

Instance::Role Instance::claim()
{
    if (m_lock)
        return Role::First;

    auto lock = platform::tryLockInstance(mutexName);
    if (!lock) {
        LOG_ERROR("(%i) %s", lock.error().code, lock.error().text.c_str());
        return Role::Unknown;
    }
    m_lock = std::move(*lock);
    if (!m_lock)
        return Role::Later;

    openLog();
    recordOrderlyEnd(false);
    ExternalCommandListener::discardStaleCommands();
    // A kill in the middle of a save leaves its temporary copy. The noise switch sweeps its own
    // folder.
    removeUnfinishedWrites(System::getDirectory(), {"*.json", "*.trie"});
    removeUnfinishedWrites(Backups::folder(), {"*.swbk", "*.swbkl"});
    return Role::First;
}

void Instance::recordOrderlyEnd(bool orderly)
{
    ApplicationSettings settings;
    settings.setValue(closedKey, orderly);
    settings.sync();
}
