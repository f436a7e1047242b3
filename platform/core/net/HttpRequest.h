#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform::net {

// One request: what to fetch and the limits it must stay within.
struct HttpRequest {
    enum class Method { Get, Post };

    QUrl url;
    Method method = Method::Get;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body; // Post only
    // A response larger than this fails with BodyTooLarge; nothing of it is handed on.
    qint64 maxBodyBytes = 4 * 1024 * 1024;
    // The whole exchange, redirects included.
    int timeoutMs = 15000;
    int maxRedirects = 5;
    // Hosts the request and its redirects may reach; empty = the request's own host only.
    QStringList allowedHosts;
    // When set, the body goes to this file as it arrives (replacing what was there) and never
    // whole into memory; the response's body stays empty. A failed transfer removes the file.
    QString bodyFile;
};

} // namespace platform::net
