#pragma once

#include "support/updater/authority.h"

#include <QMap>
#include <QTcpServer>
#include <QUrl>

/// An HTTPS server on loopback that serves each path as the test says.
class WebServer : public QTcpServer
{
public:
    using Headers = QMap<QByteArray, QByteArray>;

    struct Request
    {
        QByteArray method;
        QByteArray path;
        Headers headers; ///< by lower-case name
    };

    struct Resource
    {
        QByteArray body;
        Headers headers = {};
        int status = 200;
        bool honoursRanges = false;
        bool mute = false;
        /// The transfer stalls, or with `hangsUp` breaks, after this many bytes of the body.
        int stopsAfter = -1;
        bool hangsUp = false;
        /// Instead of stalling it goes on with two bytes a second.
        bool trickles = false;
        /// What a HEAD request is told, when not the size of the body.
        qint64 announcedSize = 0;
    };

    explicit WebServer(Authority &authority);

    QUrl url(const QString &path) const;

    /// A file that can be fetched in parts.
    static Resource file(const QByteArray &content);
    /// The update service's answer.
    static Resource answer(const QByteArray &json);
    static Resource redirection(const QByteArray &target);

    QMap<QByteArray, Resource> resources;
    QList<Request> requests;

private:
    void incomingConnection(qintptr descriptor) override;
    void respond(QTcpSocket &socket, const Request &request);

    Authority::Identity m_identity;
};

Q_DECLARE_METATYPE(WebServer::Resource)
