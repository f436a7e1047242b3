#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform::net {

// Which addresses the application may talk to: HTTPS anywhere allowed, plain HTTP only to this
// machine (tests serve on loopback).
class UrlPolicy {
public:
    static bool isLoopbackHost(const QString& host);
    static bool isAllowedScheme(const QUrl& url);
    // `allowedHosts` empty: any host (the caller checks the first request's own host).
    static bool isAllowed(const QUrl& url, const QStringList& allowedHosts);
    // A redirect keeps the origin of the request it answers: its host, scheme and port (moving up
    // from HTTP on port 80 to HTTPS on 443 is allowed).
    static bool isAllowedRedirect(const QUrl& from, const QUrl& to, const QStringList& allowedHosts);
};

} // namespace platform::net
