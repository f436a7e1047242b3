/*
 * Decides from the URL text alone whether a request or redirect may go ahead. The checks are
 * layered: isAllowedRedirect() starts with isAllowed(), which starts with isAllowedScheme(), which
 * consults isLoopbackHost() for plain HTTP.
 */
#include "platform/core/net/UrlPolicy.h"

#include <QHostAddress>

namespace platform::net {

bool UrlPolicy::isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Parses address literals without a DNS lookup, so another host name gives a null address and
    // is not loopback.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool UrlPolicy::isAllowedScheme(const QUrl& url)
{
    // A URL carrying a user name or password is refused, even over HTTPS.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

bool UrlPolicy::isAllowed(const QUrl& url, const QStringList& allowedHosts)
{
    if (!isAllowedScheme(url))
        return false;
    if (allowedHosts.isEmpty())
        return true;
    // Whole names are compared, so a listed host does not admit its subdomains.
    for (const QString& host : allowedHosts) {
        if (url.host().compare(host, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool UrlPolicy::isAllowedRedirect(const QUrl& from, const QUrl& to, const QStringList& allowedHosts)
{
    if (!isAllowed(to, allowedHosts))
        return false;
    if (from.host().compare(to.host(), Qt::CaseInsensitive) != 0)
        return false;
    const QString a = from.scheme().toLower();
    const QString b = to.scheme().toLower();
    const auto defaultPort = [](const QString& scheme) { return scheme == QLatin1String("https") ? 443 : 80; };
    // An unset port counts as the scheme's default: HTTPS without a port equals HTTPS on 443.
    const int fromPort = from.port(defaultPort(a));
    const int toPort = to.port(defaultPort(b));
    // Another port is another origin; moving up to HTTPS keeps the standard ports.
    if (a == b)
        return fromPort == toPort;
    // HTTPS down to HTTP fails here, as does HTTP on 8080 to HTTPS on 443.
    return b == QLatin1String("https") && fromPort == 80 && toPort == 443;
}

} // namespace platform::net
