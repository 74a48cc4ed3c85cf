#include "mainview.h"

#include "dialogs.h"
#include "platform/installer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(viewLog, "lumoupdate.main")

const QString productName = "Sorvane Switch";
constexpr int trayMessageMs = 10000;
constexpr int offEveryScreen = -32767;

} // namespace

MainView::MainView(bool trayMode)
    : m_trayMode(trayMode)
    , m_checker(m_source.serviceUrl, PROGRAM_VERSION)
{
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
             | Qt::WindowDoesNotAcceptFocus | Qt::CustomizeWindowHint
             | Qt::X11BypassWindowManagerHint); // A window manager would pull it into view.
    setTitle(QCoreApplication::applicationName());
    setGeometry(offEveryScreen, offEveryScreen, 1, 1);
    m_trayIcon.setIcon(updaterIcon());
    m_trayIcon.setToolTip(QCoreApplication::applicationName());

    connect(&m_trayIcon, &QSystemTrayIcon::activated, this, &MainView::startUpdate);
    connect(&m_trayIcon, &QSystemTrayIcon::messageClicked, this, &MainView::startUpdate);
    connect(&m_checker, &UpdateChecker::appUpdateAvailable, this, &MainView::checkForUpdates);
    connect(&m_checker, &UpdateChecker::checkFinished, this, &MainView::onCheckFinished);
    connect(&m_checker, &UpdateChecker::checkFailed, this, &MainView::onCheckFailed);
    connect(this, &MainView::downloadUpdate, this, &MainView::onDownloadUpdate,
            Qt::QueuedConnection);
    connect(this, &MainView::promptForInstallUpdate, this, &MainView::showUpdateReadyDialog,
            Qt::QueuedConnection);
    connect(this, &MainView::installUpdate, this, &MainView::onInstallUpdate, Qt::QueuedConnection);
    connect(&m_downloader, &DownloadManager::downloadStarted, this,
            &MainView::onUpdateDownloadStarted);
    connect(&m_downloader, &DownloadManager::downloadComplete, this,
            &MainView::onUpdateDownloadComplete);
    connect(&m_downloader, &DownloadManager::downloadFailed, this,
            &MainView::onUpdateDownloadFailed);
    connect(&m_downloader, &DownloadManager::downloadTimeout, this,
            &MainView::onUpdateDownloadFailed);
    connect(&m_closeRequest, &CloseRequest::received, [] {
        qCInfo(viewLog, "received termination request from app, exiting");
        QCoreApplication::quit();
    });

    m_settings.removeStrayDownloads();
    m_checker.update();
}

bool MainView::event(QEvent *event)
{
    // Qt does not count a tool window when it looks for the last one.
    if (event->type() == QEvent::Close)
        QCoreApplication::quit();
    return QWindow::event(event);
}

void MainView::singleApplicationMessageReceived(const QString &message)
{
    if (m_dialogVisible || (message != checkMessage && message != trayCheckMessage))
        return;
    m_trayMode |= message == trayCheckMessage;
    m_checker.update();
}

void MainView::checkForUpdates(const QVariantMap &appUpdate)
{
    if (appUpdate.isEmpty() && m_checker.appUpdate().isEmpty()) {
        qCDebug(viewLog, "checkForUpdates: no updates available");
        m_trayIcon.hide();
        return;
    }
    if (!m_trayMode) {
        startUpdate();
        return;
    }

    m_trayIcon.show();
    const bool notifies = !m_dialogVisible && !m_settings.inhibitsNotifications();
    if (isInstallerReady()) {
        qCDebug(viewLog) << "checkForUpdates: update" << m_settings.installerVersion() << "ready";
        if (notifies) {
            showTrayMessage(
                __func__, QObject::tr("The update is ready to install"),
                QObject::tr("%1 version %2 has been downloaded and is ready to be installed")
                    .arg(productName, m_settings.installerVersion()));
        } else {
            qCDebug(viewLog, "checkForUpdates: update notification inhibited by user");
        }
        return;
    }

    // A download that is under way still needs its version and its arguments.
    if (!m_downloader.downloadActive())
        m_settings.clearInstaller();
    if (notifies) {
        showTrayMessage(__func__, QObject::tr("An update is available"),
                        QObject::tr("%1 software update is available").arg(productName));
    }
}

void MainView::startUpdate()
{
    qCDebug(viewLog, "startUpdate");
    if (m_downloader.downloadActive()) {
        qCDebug(viewLog, "startUpdate: download still active");
        showUpdateDownloadDialog();
    } else if (isInstallerReady()) {
        showUpdateReadyDialog();
    } else if (!m_checker.appUpdate()
                    .isEmpty()) { // During a check nothing is known to be obsolete.
        qCWarning(viewLog, "startUpdate: the installer does not exist or it was obsolete");
        m_settings.clearInstaller();
        showUpdateAvailableDialog();
    }
}

void MainView::onCheckFinished()
{
    qCDebug(viewLog) << "showUpdateAvailableDialog: tray option:" << m_trayMode;
    endWithResult(__func__, QObject::tr("No updates found"),
                  QObject::tr("The latest version of %1 is installed.").arg(productName));
}

void MainView::onCheckFailed()
{
    qCDebug(viewLog) << "onCheckFailed: tray option:" << m_trayMode;
    endWithResult(
        __func__, QObject::tr("Failed to check for updates"),
        QObject::tr("Updates could not be verified because the server did not respond.\n\n"
                    "Check the network connection and try again later."));
}

void MainView::showUpdateAvailableDialog()
{
    if (m_dialogVisible || m_checker.appUpdate().isEmpty())
        return;
    qCDebug(viewLog, "showUpdateAvailableDialog");
    UpdateBox box(
        QObject::tr("An update is available"),
        QObject::tr("%1 %2 software update is available.").arg(productName, offered("version")),
        {QMessageBox::Yes, QMessageBox::Ignore});
    box.setDetailedText(offered("notes"));
    if (askToGoOn(__func__, box, QObject::tr("Download now")))
        emit downloadUpdate();
    else
        close();
}

void MainView::showUpdateDownloadDialog()
{
    if (m_dialogVisible || !m_downloader.downloadActive())
        return;
    qCDebug(viewLog, "showUpdateDownloadDialog");
    MyProgressDialog dialog(QObject::tr("Downloading the update"));
    dialog.setValue(m_downloader.progress());
    // Queued, because a modal progress dialog runs the event loop in setValue().
    connect(&m_downloader, &DownloadManager::progressChanged, &dialog, &QProgressDialog::setValue,
            Qt::QueuedConnection);
    connect(&m_downloader, &DownloadManager::downloadComplete, &dialog, &QDialog::accept);
    connect(&m_downloader, &DownloadManager::downloadFailed, &dialog, &QProgressDialog::cancel);
    connect(&m_downloader, &DownloadManager::downloadTimeout, &dialog, &QProgressDialog::cancel);
    run(__func__, dialog);

    const bool active = m_downloader.downloadActive();
    if (dialog.wasCanceled() && active)
        m_downloader.stop();
    else if (dialog.wasCanceled())
        showUpdateDownloadFailedDialog();
    else if (!active)
        emit promptForInstallUpdate();
}

void MainView::showUpdateReadyDialog()
{
    if (m_dialogVisible || m_checker.appUpdate().isEmpty())
        return;
    if (!isInstallerReady()) {
        qCWarning(viewLog, "showUpdateReadyDialog: versions mismatch");
        m_settings.clearInstaller();
        return;
    }
    qCDebug(viewLog, "showUpdateReadyDialog");
    UpdateBox box(QObject::tr("The update is ready to install"),
                  QObject::tr("%1 %2 has been downloaded and is ready to be installed.\n\n"
                              "The installation requires the use of a keyboard and mouse.\n\n"
                              "Install the update now?")
                      .arg(productName, m_settings.installerVersion()),
                  {QMessageBox::Yes, QMessageBox::Ignore});
    if (askToGoOn(__func__, box, QObject::tr("Install")))
        emit installUpdate();
    else
        close();
}

void MainView::showUpdateDownloadFailedDialog()
{
    if (m_dialogVisible)
        return;
    qCDebug(viewLog, "showUpdateDownloadFailedDialog");
    UpdateBox box(
        QObject::tr("Failed to download the update"),
        QObject::tr("%1 encountered an unexpected problem while downloading the update.\n\n"
                    "Please check the Internet connection and try again.")
            .arg(QCoreApplication::applicationName()),
        {QMessageBox::Retry, QMessageBox::Ignore});
    connect(&m_downloader, &DownloadManager::downloadStarted, &box,
            [&box] { box.done(QMessageBox::Retry); });
    if (run(__func__, box) == QMessageBox::Retry)
        emit downloadUpdate();
    else
        close();
}

void MainView::onDownloadUpdate()
{
    if (m_checker.appUpdate().isEmpty())
        return;
    if (m_downloader.downloadActive()) {
        qCDebug(viewLog, "onDownloadUpdate: download is already active");
        return;
    }
    qCDebug(viewLog, "onDownloadUpdate");

    const QString folder = downloadFolder();
    if (folder.isEmpty()) {
        qCWarning(viewLog, "onDownloadUpdate: there is no private folder to download into");
        onUpdateDownloadFailed();
        return;
    }
    m_settings.expectInstaller(offered("version"), offered("fullInstallerArgs"));
    m_downloader.startDownload(QUrl(offered("fullInstallerUrl")), folder);
}

void MainView::onUpdateDownloadStarted()
{
    showTrayMessage(__func__, QObject::tr("Downloading update"),
                    QObject::tr("%1 is downloading the update. You will be notified when the "
                                "download is complete and the update is ready for install.")
                        .arg(QCoreApplication::applicationName()));
}

void MainView::onUpdateDownloadComplete(const QString &fileName)
{
    qCDebug(viewLog) << "onUpdateDownloadComplete:" << fileName;
    m_settings.setInstallerFile(fileName);
    checkForUpdates();
}

void MainView::onUpdateDownloadFailed()
{
    showUpdateDownloadFailedDialog();
}

void MainView::onInstallUpdate()
{
    const QString file = m_settings.installerFile();
    qCDebug(viewLog) << "onInstallUpdate:" << file;
    close();

    if (!QFile::exists(file)) {
        qCWarning(viewLog, "onInstallUpdate: the file does not exist");
        return;
    }
    if (!isSignedByPublisher(file)) {
        qCWarning(viewLog, "onInstallUpdate: signature verification failed");
        m_settings.clearInstaller();
        return;
    }

    qCDebug(viewLog, "onInstallUpdate: starting installer");
    const auto started = platform::startInstaller(file.toStdU16String(),
                                                  m_settings.installerArguments().toStdString());
    if (!started) {
        // The main program stays: it may be the user's only way to operate the computer.
        qCWarning(viewLog, "onInstallUpdate: the installer did not start: %s",
                  started.error().text.c_str());
        return;
    }
    // The installer runs from its file, which a later run removes.
    m_settings.forgetInstaller();
    qCDebug(viewLog, "onInstallUpdate: sending termination request to app");
    CloseRequest::post(CloseRequest::Addressee::MainProgram);
}

QString MainView::offered(const QString &key) const
{
    return m_checker.appUpdate().value(key).toString();
}

bool MainView::isInstallerReady() const
{
    return m_settings.hasInstaller(offered("version"));
}

bool MainView::isSignedByPublisher(const QString &file) const
{
    const auto signer =
        platform::verifiedSigner(file.toStdU16String(), m_source.trustedRoots.toStdU16String());
    if (!signer) {
        qCWarning(viewLog, "The signature is not valid: %s", signer.error().text.c_str());
        return false;
    }
    qCDebug(viewLog) << "Signed by" << QString::fromStdString(*signer) << "expected"
                     << m_source.publisher;
    return !m_source.publisher.isEmpty() && *signer == m_source.publisher.toStdString();
}

void MainView::showTrayMessage(const char *caller, const QString &title, const QString &text)
{
    qCDebug(viewLog).nospace() << caller << ": show tray message: " << text;
    if (m_trayIcon.isVisible())
        m_trayIcon.showMessage(title, text, QSystemTrayIcon::Information, trayMessageMs);
}

int MainView::run(const char *caller, QDialog &dialog)
{
    emit dialogVisibleChanged(m_dialogVisible = true);
    const int result = dialog.exec();
    emit dialogVisibleChanged(m_dialogVisible = false);
    qCDebug(viewLog, "%s: 0x%08x", caller, unsigned(result));
    return result;
}

bool MainView::askToGoOn(const char *caller, UpdateBox &question, const QString &yesText)
{
    question.button(QMessageBox::Yes)->setText(yesText);
    if (m_trayMode) {
        question.setCheckBox(new QCheckBox(QObject::tr("Do not show this message again")));
        question.checkBox()->setChecked(m_settings.inhibitsNotifications());
    }
    const int answer = run(caller, question);
    m_settings.setInhibitsNotifications(question.checkBox() && question.checkBox()->isChecked());
    return answer == QMessageBox::Yes;
}

void MainView::endWithResult(const char *caller, const QString &text, const QString &furtherText)
{
    if (!m_trayMode) {
        UpdateBox box(text, furtherText, {QMessageBox::Ok});
        run(caller, box);
    }
    close();
}
