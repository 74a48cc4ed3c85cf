#pragma once

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>

/// Downloads one file into a folder, by way of "<name>.part", which a later run continues.
class DownloadManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool downloadActive READ downloadActive NOTIFY downloadActiveChanged)

public:
    DownloadManager();
    /// Keeps what has been received.
    ~DownloadManager() override;

    int progress() const { return m_progress; }
    bool downloadActive() const { return m_reply != nullptr; }

    /// False while the server is still being asked about an earlier download.
    bool startDownload(const QUrl &url, const QString &directory);
    /// Stops the transfer and keeps what has been received.
    void pause();
    /// Stops the transfer and deletes what has been received.
    void stop();

signals:
    void downloadStarted();
    void downloadComplete(const QString &fileName);
    void downloadFailed();
    void downloadTimeout();
    void progressChanged(int percentage);
    void downloadActiveChanged(bool downloadActive);

private slots:
    void download();
    void finishedHead();
    void finished();
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);

private:
    void askServer(const QUrl &url);
    void follow(const QUrl &target);
    void track(QNetworkReply *reply, void (DownloadManager::*onFinished)());
    void releaseReply();
    bool alignPartFile();
    bool storeReceived();
    void fail(const QString &reason);
    void setProgress(int percentage);
    QString finalPath() const;

    QNetworkAccessManager m_network;
    QString m_directory;
    QString m_fileName;
    QNetworkRequest m_request;
    QNetworkReply *m_reply = nullptr;
    int m_redirections = 0;
    QFile m_partFile;
    bool m_resume = false;  ///< the server accepts byte ranges
    bool m_started = false; ///< the body of the pending reply has begun
    qint64 m_total = 0;     ///< 0 when the server does not tell
    qint64 m_received = 0;
    qint64 m_offset = 0; ///< where in the file the pending reply begins
    int m_progress = 0;
    QTimer m_watchdog;
};
