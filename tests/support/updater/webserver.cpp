#include "support/updater/webserver.h"

#include <QSslSocket>
#include <QTimer>

namespace {

constexpr int longestHead = 8192;
constexpr int pieceSize = 256 * 1024;

WebServer::Request parse(const QByteArray &head)
{
    QByteArrayList lines = head.trimmed().split('\n');
    const QByteArrayList start = lines.takeFirst().split(' ');
    WebServer::Request request{start.value(0), start.value(1), {}};
    for (const QByteArray &line : lines) {
        const int colon = line.indexOf(':');
        request.headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }
    return request;
}

/// In pieces, because a TLS socket encrypts all that it is given before it sends any.
void send(QTcpSocket &socket, const QByteArray &body, int from, int to, bool thenClose)
{
    QObject::connect(&socket, &QIODevice::bytesWritten, [=, &socket]() mutable {
        const int size = qMin(pieceSize, to - from);
        from += size;
        if (size > 0)
            socket.write(body.constData() + from - size, size);
        else if (thenClose)
            socket.disconnectFromHost();
    });
}

void trickle(QTcpSocket &socket, const QByteArray &body, int from)
{
    auto *timer = new QTimer(&socket);
    timer->callOnTimeout([=, &socket]() mutable { socket.write(body.mid(from++, 1)); });
    timer->start(500);
}

} // namespace

WebServer::WebServer(Authority &authority)
    : m_identity(authority.issue("127.0.0.1", "serverAuth"))
{
    listen(QHostAddress::LocalHost);
}

QUrl WebServer::url(const QString &path) const
{
    return QUrl("https://127.0.0.1:" + QString::number(serverPort()) + path);
}

WebServer::Resource WebServer::file(const QByteArray &content)
{
    return {content, {{"Accept-Ranges", "Bytes"}}, 200, true};
}

WebServer::Resource WebServer::answer(const QByteArray &json)
{
    return {json, {{"success", "true"}, {"formatversion", "2"}}};
}

WebServer::Resource WebServer::redirection(const QByteArray &target)
{
    return {{}, {{"Location", target}}, 302};
}

void WebServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    socket->setLocalCertificate(m_identity.certificate);
    socket->setPrivateKey(m_identity.key, m_identity.algorithm);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->startServerEncryption();
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QIODevice::readyRead, [this, socket] {
        if (!socket->peek(longestHead).endsWith("\r\n\r\n"))
            return;
        requests.append(parse(socket->readAll()));
        respond(*socket, requests.last());
    });
}

void WebServer::respond(QTcpSocket &socket, const Request &request)
{
    Resource resource = resources.value(request.path, {"Not here", {}, 404});
    if (resource.mute)
        return;

    const int size = resource.body.size();
    int from = 0;
    if (resource.honoursRanges && request.headers.contains("range")) {
        from = request.headers["range"].mid(strlen("bytes=")).split('-').first().toInt();
        resource.status = from < size ? 206 : 416;
        resource.headers["Content-Range"] =
            QString("bytes %1-%2/%3").arg(from).arg(size - 1).arg(size).toUtf8();
    }
    const bool announces = request.method == "HEAD" && resource.announcedSize > 0;
    resource.headers["Content-Length"] =
        QByteArray::number(announces ? resource.announcedSize : size - from);
    resource.headers["Connection"] = "close";

    QByteArray head = "HTTP/1.1 " + QByteArray::number(resource.status) + " Status\r\n";
    for (auto header = resource.headers.cbegin(); header != resource.headers.cend(); ++header)
        head += header.key() + ": " + header.value() + "\r\n";
    socket.write(head + "\r\n");

    if (request.method == "HEAD") {
        socket.disconnectFromHost();
    } else if (resource.trickles) {
        socket.write(resource.body.left(resource.stopsAfter));
        trickle(socket, resource.body, resource.stopsAfter);
    } else if (resource.stopsAfter >= 0) {
        send(socket, resource.body, from, resource.stopsAfter, resource.hangsUp);
    } else {
        send(socket, resource.body, from, size, true);
    }
}
