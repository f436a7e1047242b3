#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <arpa/inet.h>

#include <cstring>

namespace platform::net {

// Which addresses the application may talk to: HTTPS anywhere allowed, plain HTTP only to this
// machine (tests serve on loopback). Header only: the network module checks redirects with it too.
class UrlPolicy {
public:
    // "localhost", 127.0.0.0/8, ::1 and IPv4 loopback mapped into IPv6.
    static bool isLoopbackHost(const QString& host)
    {
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
            return true;
        const QByteArray text = host.toLatin1();
        unsigned char v4[4];
        if (::inet_pton(AF_INET, text.constData(), v4) == 1)
            return v4[0] == 127;
        unsigned char v6[16];
        if (::inet_pton(AF_INET6, text.constData(), v6) != 1)
            return false;
        static const unsigned char loopback[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        static const unsigned char mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
        return std::memcmp(v6, loopback, 16) == 0 || (std::memcmp(v6, mapped, 12) == 0 && v6[12] == 127);
    }

    static bool isAllowedScheme(const QUrl& url)
    {
        if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
            return false;
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("https"))
            return true;
        return scheme == QLatin1String("http") && isLoopbackHost(url.host());
    }

    // `allowedHosts` empty: any host (the caller checks the first request's own host).
    static bool isAllowed(const QUrl& url, const QStringList& allowedHosts)
    {
        if (!isAllowedScheme(url))
            return false;
        if (allowedHosts.isEmpty())
            return true;
        for (const QString& host : allowedHosts) {
            if (url.host().compare(host, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

    // A redirect keeps the origin of the request it answers: its host, scheme and port (moving up
    // from HTTP on port 80 to HTTPS on 443 is allowed).
    static bool isAllowedRedirect(const QUrl& from, const QUrl& to, const QStringList& allowedHosts)
    {
        if (!isAllowed(to, allowedHosts))
            return false;
        if (from.host().compare(to.host(), Qt::CaseInsensitive) != 0)
            return false;
        const QString a = from.scheme().toLower();
        const QString b = to.scheme().toLower();
        const auto defaultPort = [](const QString& scheme) { return scheme == QLatin1String("https") ? 443 : 80; };
        const int fromPort = from.port(defaultPort(a));
        const int toPort = to.port(defaultPort(b));
        // Another port is another origin; moving up to HTTPS keeps the standard ports.
        if (a == b)
            return fromPort == toPort;
        return b == QLatin1String("https") && fromPort == 80 && toPort == 443;
    }
};

} // namespace platform::net
