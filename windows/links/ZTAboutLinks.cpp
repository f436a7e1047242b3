/*
 * Turns each About page case into an address and a description. url() takes one of two routes:
 * maker pages are built from the configured host, social pages are parsed from the settings' text.
 * Both routes give none when the host or text is unusable, and otherwise end in
 * LinkAttribution::withUtmSource.
 */
#include "windows/links/ZTAboutLinks.h"

#include "controls/services/LinkAttribution.h"
#include "windows/links/AboutLinkSettings.h"

std::vector<ZTAboutLinks> ZTAboutLinks::allCases()
{
    return {ZTAboutLinks(downloads), ZTAboutLinks(credits), ZTAboutLinks(zeltrano), ZTAboutLinks(facebook),
        ZTAboutLinks(youtube), ZTAboutLinks(twitter), ZTAboutLinks(termsConditions), ZTAboutLinks(privacyPolicy)};
}

std::optional<QUrl> ZTAboutLinks::httpsAddress(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    // Strict parsing rejects malformed text instead of repairing it.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // QUrl keeps the scheme in lower case, so "HTTPS" passes too, while "http" or text without a
    // scheme gives none.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;
    return LinkAttribution::withUtmSource(url);
}

std::optional<QUrl> ZTAboutLinks::makerPage(const QString& path)
{
    const QString host = LinkAttribution::configuration().makerWebHost;
    if (host.isEmpty())
        return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    // The zeltrano case passes an empty path, which leaves the host followed directly by the
    // query.
    url.setPath(path);
    url.setQuery(QStringLiteral("utm_medium=from_app"));
    // setHost() leaves the host empty when its text is not a valid host name, so a malformed
    // setting ends here.
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return LinkAttribution::withUtmSource(url);
}

std::optional<QUrl> ZTAboutLinks::url() const
{
    const AboutLinkSettings& s = AboutLinkSettings::current();
    switch (m_case) {
    case downloads:
        return makerPage(QStringLiteral("/downloads"));
    case credits:
        return makerPage(QStringLiteral("/products/credits"));
    case zeltrano:
        return makerPage(QString());
    case facebook:
        return httpsAddress(s.facebook);
    case youtube:
        return httpsAddress(s.youtube);
    case twitter:
        return httpsAddress(s.twitter);
    case termsConditions:
        return makerPage(QStringLiteral("/terms-conditions"));
    case privacyPolicy:
        return makerPage(QStringLiteral("/privacy-policy"));
    }
    // Reached only when m_case holds a value outside the enumeration, as each named case returns
    // above.
    return std::nullopt;
}

QString ZTAboutLinks::linkDescription() const
{
    switch (m_case) {
    case downloads:
        return QStringLiteral("Press 'Zeltrano Products' btn");
    case credits:
        return QStringLiteral("Press 'Credits' btn");
    case zeltrano:
        return QStringLiteral("It opens Zeltrano main page");
    case facebook:
        return QStringLiteral("Click Facebook icon");
    case youtube:
        return QStringLiteral("Click YouTube icon");
    case twitter:
        return QStringLiteral("Click Twitter icon");
    case termsConditions:
        return QStringLiteral("Terms & Conditions link");
    case privacyPolicy:
        return QStringLiteral("Privacy Policy link");
    }
    return {};
}
