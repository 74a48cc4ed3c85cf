#include "core/systemtasks.h"

#include "core/backups.h"
#include "core/edition.h"
#include "core/files.h"
#include "core/log.h"
#include "core/property.h"
#include "core/system.h"
#include "platform/appearance.h"
#include "platform/power.h"
#include "platform/shell.h"
#include "platform/windows_key_lock.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

using namespace std::chrono_literals;

namespace {

/// Previews cannot be switched off, only put off for longer than anybody hovers.
constexpr std::chrono::milliseconds previewsOff = 100s;

} // namespace

SystemTasks::SystemTasks(QObject *parent)
    : QObject(parent)
    , m_disableTaskbarPreview(platform::taskbarPreviewDelay().valueOr(0ms) == previewsOff)
{
    LOG_DEBUG("");
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::commitDataRequest, this,
                &SystemTasks::sessionEnding);
}

SystemTasks::~SystemTasks()
{
    LOG_DEBUG("");
}

void SystemTasks::setTransparensyEnabled(bool enabled)
{
    storeIfChanged(this, m_transparensyEnabled, enabled, &SystemTasks::notifyTransparensyEnabled);
}

bool SystemTasks::taskbarPreviewSupported() const
{
    return bool(platform::taskbarPreviewDelay());
}

bool SystemTasks::highContrastSupported() const
{
    return bool(platform::isHighContrastOn());
}

void SystemTasks::shutMachineDown()
{
    emit sessionEnding(); // A forced shutdown asks nobody.
    if (const auto result = platform::powerOff(); !result)
        LOG_ERROR("(%i) %s", result.error().code, result.error().text.c_str());
}

void SystemTasks::toggleWinkeyLock()
{
    // Kept apart from the lock itself, so that after a failure the next toggle still means "off".
    static bool wanted = false;
    static std::unique_ptr<platform::WindowsKeyLock> lock;

    wanted = !wanted;
    if (!wanted)
        lock.reset();
    else if (auto made = platform::lockWindowsKeys())
        lock = std::move(*made);
    else
        LOG_ERROR("(%i) %s", made.error().code, made.error().text.c_str());
}

void SystemTasks::canUseTransparensy()
{
    if (!m_recheck)
        return;
    if (platform::isAlwaysComposited()) {
        m_recheck = false;
        setTransparensyEnabled(true);
        return;
    }

    const auto composited = platform::isComposited();
    if (!composited)
        LOG_DEBUG("ERROR: could not determine if Aero was on");
    setTransparensyEnabled(composited.valueOr(false));
}

void SystemTasks::openAppData()
{
    const QString folder = System::getDirectory();
    if (folder.isEmpty())
        LOG_DEBUG("Error: could not get appdata folder.");
    else if (const auto result = platform::shellExplore(toPath(folder)); !result)
        LOG_ERROR("ShellExecute: %i", result.error().code);
}

bool SystemTasks::fileExists(const QString &target) const
{
    return !target.isEmpty() && QFile(target).open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
}

bool SystemTasks::fileIsReadable(const QString &target) const
{
    return !target.isEmpty() && QFile(target).open(QIODevice::ReadOnly);
}

QString SystemTasks::makeBackup(bool automatic)
{
    return Backups::make(automatic ? Backups::Kind::Automatic : Backups::Kind::Manual);
}

bool SystemTasks::loadBackup(const QString &backupName)
{
    return Backups::restore(backupName);
}

QString SystemTasks::getBackupLocation() const
{
    const QString folder = Backups::folder();
    if (folder.isEmpty())
        LOG_DEBUG("Error: could not get appdata folder.");
    return QFileInfo(folder).isDir() ? folder : QString();
}

void SystemTasks::toggleHighContrast()
{
    if (const auto result = platform::setHighContrast(!inHCM()); !result)
        LOG_ERROR("(%i) %s", result.error().code, result.error().text.c_str());
}

bool SystemTasks::inHCM() const
{
    return platform::isHighContrastOn().valueOr(false);
}

bool SystemTasks::isParvelVersion() const
{
    return Edition::current().isParvel;
}

QString SystemTasks::getProgramName() const
{
    return Edition::current().programName;
}

QString SystemTasks::getProgramIcon() const
{
    return Edition::current().icon;
}

void SystemTasks::setDisableTaskbarPreview(bool b)
{
    if (const auto result = platform::setTaskbarPreviewDelay(b ? previewsOff : 0ms); !result)
        LOG_ERROR("(%i) %s", result.error().code, result.error().text.c_str());
}

QString SystemTasks::urlToPath(const QUrl &url) const
{
    return QDir::toNativeSeparators(url.toLocalFile());
}

QUrl SystemTasks::pathToUrl(const QString &path) const
{
    return QUrl::fromLocalFile(path);
}

QUrl SystemTasks::soundUrl(const QString &fileName) const
{
    return pathToUrl(QCoreApplication::applicationDirPath() + "/sound/" + fileName);
}
