#include "singleinstance.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {

QString channelName()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/.lumoupdate";
}

} // namespace

SingleInstance::SingleInstance()
    : m_lock(channelName() + ".lock")
{
    m_lock.setStaleLockTime(0); // An updater may wait for days: only its death frees the lock.
    if (!m_lock.tryLock())
        return;

    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(channelName());
    if (!m_server.listen(channelName()))
        qWarning() << "Cannot listen for later starts:" << m_server.errorString();
}

bool SingleInstance::sendMessage(const QString &message, std::chrono::milliseconds timeout) const
{
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(channelName());
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50); // The first instance may not be listening yet.
    }
    socket.write(message.toUtf8() + '\n');
    return socket.waitForDisconnected(int(deadline.remainingTime()));
}

void SingleInstance::acceptConnection()
{
    QLocalSocket *socket = m_server.nextPendingConnection();
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine())
            return;
        const QString message = QString::fromUtf8(socket->readLine()).trimmed();
        socket->disconnectFromServer();
        emit messageReceived(message);
    });
}
