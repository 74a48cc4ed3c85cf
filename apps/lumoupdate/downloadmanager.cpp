#include "downloadmanager.h"

#include <QDir>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QRegularExpression>

namespace {

Q_LOGGING_CATEGORY(downloadLog, "lumoupdate.downloadmanager")

constexpr std::chrono::seconds longestSilence(5);
constexpr int mostRedirections = 10;
constexpr qint64 readBufferSize = 4 * 1024 * 1024;
constexpr int wholeFile = 200;
constexpr int partialContent = 206;

/// What is left of a name from the server once it can only name a file in our folder.
QString plainName(const QString &name, const QString &fallback)
{
    static const QRegularExpression unsafe(R"(.*[/\\]|[<>:"|?*\x00-\x1f]|[. ]+$)",
                                           QRegularExpression::DotMatchesEverythingOption);
    const QString plain = QString(name).remove(unsafe);
    return plain.isEmpty() ? fallback : plain;
}

QString nameInDisposition(const QString &disposition)
{
    const QLatin1String key("filename=");
    for (const QString &piece : disposition.split(';')) {
        if (piece.trimmed().startsWith(key))
            return piece.trimmed().mid(key.size());
    }
    return {};
}

} // namespace

DownloadManager::DownloadManager()
{
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(longestSilence);
    m_watchdog.callOnTimeout([this] {
        qCDebug(downloadLog, "Timeout");
        pause();
        emit downloadTimeout();
    });
}

DownloadManager::~DownloadManager()
{
    const QSignalBlocker blocker(this);
    pause();
}

bool DownloadManager::startDownload(const QUrl &url, const QString &directory)
{
    qCDebug(downloadLog) << "Download:" << url << directory;
    if (m_partFile.isOpen())
        stop();
    if (m_reply)
        return false;

    m_directory = directory;
    m_partFile.setFileName({});
    m_redirections = 0;
    m_received = m_offset = 0;
    setProgress(0);
    askServer(url);
    return true;
}

void DownloadManager::pause()
{
    qCDebug(downloadLog) << "Pause:" << m_received;
    if (!m_reply)
        return;
    releaseReply();
    m_offset = std::exchange(m_received, 0);
    emit downloadActiveChanged(false);
}

void DownloadManager::stop()
{
    pause();
    qCDebug(downloadLog, "Stop");
    if (!m_partFile.fileName().isEmpty())
        m_partFile.remove();
    m_partFile.setFileName({});
    m_request = {};
    m_directory.clear();
    m_fileName.clear();
    m_resume = false;
    m_total = m_offset = 0;
    setProgress(0);
}

void DownloadManager::askServer(const QUrl &url)
{
    m_fileName = plainName(url.fileName(), "installer");
    m_request = QNetworkRequest(url);
    m_request.setRawHeader("Accept-Encoding", "identity"); // lengths and ranges count file bytes
    track(m_network.head(m_request), &DownloadManager::finishedHead);
}

void DownloadManager::follow(const QUrl &target)
{
    qCDebug(downloadLog) << "Download:" << target << m_directory;
    if (++m_redirections > mostRedirections) {
        fail("too many redirections");
    } else if (target.scheme() != "https" && target.scheme() != m_request.url().scheme()) {
        fail("redirected to an insecure address");
    } else {
        releaseReply();
        askServer(target);
    }
}

void DownloadManager::finishedHead()
{
    if (m_reply->error() != QNetworkReply::NoError) {
        fail(m_reply->errorString());
        return;
    }
    const QUrl target = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isEmpty()) {
        follow(m_reply->url().resolved(target));
        return;
    }

    const auto loggedHeader = [this](const QByteArray &name) {
        if (m_reply->hasRawHeader(name))
            qCDebug(downloadLog) << (name + ':').constData() << m_reply->rawHeader(name);
        return QString::fromUtf8(m_reply->rawHeader(name));
    };
    m_resume = loggedHeader("Accept-Ranges").compare("bytes", Qt::CaseInsensitive) == 0;
    m_fileName = plainName(nameInDisposition(loggedHeader("Content-Disposition")), m_fileName);
    m_total = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();

    m_partFile.setFileName(finalPath() + ".part");
    // A part that leaves nothing to ask for is not known to be this file.
    if (!m_resume || (m_total > 0 && m_partFile.size() >= m_total))
        m_partFile.remove();
    if (!m_partFile.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) {
        fail(m_partFile.errorString());
        return;
    }
    m_offset = m_partFile.size();
    releaseReply();
    download();
}

void DownloadManager::download()
{
    qCDebug(downloadLog, "Download");
    QFile::remove(finalPath());
    m_request.setRawHeader("Connection", "Keep-Alive");
    m_request.setAttribute(QNetworkRequest::HttpPipeliningAllowedAttribute, true);
    m_request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           QNetworkRequest::NoLessSafeRedirectPolicy);
    m_request.setMaximumRedirectsAllowed(mostRedirections);
    if (m_resume) {
        m_request.setRawHeader("Range", "bytes=" + QByteArray::number(m_offset) + '-'
                                            + (m_total > 0 ? QByteArray::number(m_total) : ""));
    }

    QNetworkReply *reply = m_network.get(m_request);
    reply->setReadBufferSize(readBufferSize);
    // Not its downloadProgress(), which is throttled and may never report the latest bytes.
    connect(reply, &QNetworkReply::readyRead, this, &DownloadManager::storeReceived);
    m_started = false;
    track(reply, &DownloadManager::finished);
}

void DownloadManager::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    m_received = m_offset + bytesReceived;
    const qint64 total = bytesTotal > 0 ? m_offset + bytesTotal : m_total;
    const int percentage = total > 0 ? int(qMin(m_received, total) * 100 / total) : 0;
    if (percentage != m_progress)
        qCDebug(downloadLog) << "Received:" << m_received << "/" << total
                             << "progress:" << percentage;
    setProgress(percentage);
}

void DownloadManager::finished()
{
    qCDebug(downloadLog, "Finished");
    if (m_reply->error() != QNetworkReply::NoError) {
        fail(m_reply->errorString());
        return;
    }
    if (!storeReceived())
        return;

    m_partFile.close();
    if (m_received < m_total) {
        fail("the file is shorter than announced");
    } else if (!QFile::rename(m_partFile.fileName(), finalPath())) {
        fail("the file cannot be renamed to " + finalPath());
    } else {
        releaseReply();
        emit downloadActiveChanged(false);
        emit downloadComplete(finalPath());
    }
}

void DownloadManager::track(QNetworkReply *reply, void (DownloadManager::*onFinished)())
{
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, onFinished);
    m_watchdog.start();
    emit downloadActiveChanged(true);
}

void DownloadManager::releaseReply()
{
    m_watchdog.stop();
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

/// Makes the part file end where the body of the reply begins; false when there is no such place.
bool DownloadManager::alignPartFile()
{
    switch (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()) {
    case wholeFile:
        m_offset = 0;
        return m_partFile.resize(0);
    case partialContent:
        return m_reply->rawHeader("Content-Range")
            .startsWith("bytes " + QByteArray::number(m_offset) + '-');
    default:
        return false;
    }
}

/// False when the download has ended instead.
bool DownloadManager::storeReceived()
{
    if (!std::exchange(m_started, true)) {
        if (!alignPartFile()) {
            fail("the server did not send the part that was asked for");
            return false;
        }
        m_received = m_offset;
        emit downloadStarted();
        if (!m_reply)
            return false;
    }

    const QByteArray bytes = m_reply->readAll();
    if (m_partFile.write(bytes) != bytes.size()) {
        fail(m_partFile.errorString());
        return false;
    }
    m_watchdog.start();
    downloadProgress(m_received - m_offset + bytes.size(),
                     m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    return downloadActive();
}

void DownloadManager::fail(const QString &reason)
{
    qCWarning(downloadLog) << "Error:" << reason << m_reply->error();
    stop();
    emit downloadFailed();
}

void DownloadManager::setProgress(int percentage)
{
    if (std::exchange(m_progress, percentage) != percentage)
        emit progressChanged(percentage);
}

QString DownloadManager::finalPath() const
{
    return QDir(m_directory).filePath(m_fileName);
}
