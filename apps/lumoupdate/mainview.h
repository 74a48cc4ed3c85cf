#pragma once

#include "downloadmanager.h"
#include "handoff/closerequest.h"
#include "settings.h"
#include "updatechecker.h"

#include <QSystemTrayIcon>
#include <QWindow>

class QDialog;
class UpdateBox;

/// Leads from the check through the download to the installer: with dialogs, or in tray mode with
/// messages that wait to be clicked. It is never seen itself, and closing it ends the updater.
class MainView : public QWindow
{
    Q_OBJECT
    Q_PROPERTY(bool dialogVisible READ dialogVisible NOTIFY dialogVisibleChanged)

public:
    /// What a later start sends.
    static constexpr char checkMessage[] = "checkUpdates";
    static constexpr char trayCheckMessage[] = "checkUpdatesTray";

    explicit MainView(bool trayMode);

    bool dialogVisible() const { return m_dialogVisible; }

public slots:
    void singleApplicationMessageReceived(const QString &message);

signals:
    void dialogVisibleChanged(bool dialogVisible);
    void downloadUpdate();
    void promptForInstallUpdate();
    void installUpdate();

protected:
    bool event(QEvent *event) override;

private slots:
    void checkForUpdates(const QVariantMap &appUpdate = {});
    void startUpdate();
    void onCheckFinished();
    void onCheckFailed();
    void showUpdateAvailableDialog();
    void showUpdateDownloadDialog();
    void showUpdateReadyDialog();
    void showUpdateDownloadFailedDialog();
    void onDownloadUpdate();
    void onUpdateDownloadStarted();
    void onUpdateDownloadComplete(const QString &fileName);
    void onUpdateDownloadFailed();
    void onInstallUpdate();

private:
    QString offered(const QString &key) const;
    bool isInstallerReady() const;
    bool isSignedByPublisher(const QString &file) const;
    void showTrayMessage(const char *caller, const QString &title, const QString &text);
    int run(const char *caller, QDialog &dialog);
    bool askToGoOn(const char *caller, UpdateBox &question, const QString &yesText);
    void endWithResult(const char *caller, const QString &text, const QString &furtherText);

    bool m_dialogVisible = false;
    bool m_trayMode;
    const UpdateSource m_source = UpdateSource::load();
    UpdateSettings m_settings;
    QSystemTrayIcon m_trayIcon;
    UpdateChecker m_checker;
    DownloadManager m_downloader;
    CloseRequest m_closeRequest{CloseRequest::Addressee::Updater};
};
