/*
 * Builds the utm_source tag and puts it on links to one configured host. All look-ups read a
 * single process-wide configuration, filled from the main bundle on first use and replaceable
 * afterwards. A tag is made from the product code and the cleaned version, with a table of
 * fallback texts for versions that can't be read. withUtmSource() checks the host first, so other
 * links come back unchanged.
 */
#include "controls/services/LinkAttribution.h"

#include "foundation/links/UrlExtensions.h"
#include "foundation/system/BundleInfo.h"

using namespace foundation;

namespace controls {

namespace {

// Returns a mutable reference to the one shared instance; setting or resetting assigns into it, so
// a reference obtained from configuration() shows the new values too.
LinkAttributionConfiguration& current()
{
    static LinkAttributionConfiguration configuration
        = LinkAttribution::configurationFromBundle(platform::Bundle::main());
    return configuration;
}

std::optional<QString> lookUp(const LinkAttributionConfiguration::Rows& rows, const QString& key)
{
    for (const auto& [identifier, value] : rows)
        if (identifier == key)
            return value;
    return std::nullopt;
}

const QString kUnknown = QStringLiteral("unknown");

} // namespace

const LinkAttributionConfiguration& LinkAttribution::configuration()
{
    return current();
}

void LinkAttribution::setConfiguration(LinkAttributionConfiguration configuration)
{
    current() = std::move(configuration);
}

LinkAttributionConfiguration LinkAttribution::configurationFromBundle(const platform::Bundle& bundle)
{
    LinkAttributionConfiguration configuration = LinkAttributionConfiguration::placeholder();
    const QString text
        = bundle.infoValue(QString::fromLatin1(LinkAttributionConfiguration::kMakerWebHostKey)).toString().trimmed();
    // Only a host name: a scheme, a path or a port would never equal a link's host.
    QUrl probe;
    probe.setScheme(QStringLiteral("https"));
    probe.setHost(text, QUrl::StrictMode);
    // QUrl gives hosts in lower case, so the text is lowered for the comparison: "Example.org" is
    // kept as "example.org". Text that fails leaves the placeholder's empty host, and no link is
    // tagged.
    if (!text.isEmpty() && probe.isValid() && probe.host() == text.toLower())
        configuration.makerWebHost = probe.host();
    return configuration;
}

void LinkAttribution::resetToBundle()
{
    current() = configurationFromBundle(platform::Bundle::main());
}

QString LinkAttribution::utmSource(const platform::Bundle& bundle)
{
    return utmSourceValue(bundle);
}

QString LinkAttribution::utmSourceValue(const platform::Bundle& bundle)
{
    const QString identifier = bundle.bundleIdentifier();
    if (identifier.isEmpty())
        return kUnknown;
    const auto code = utmProductCode(identifier);
    // A product without a code is "unknown" even if it has a fallback row; that table is read only
    // when the code exists but the version gives nothing.
    if (!code)
        return kUnknown;
    if (const auto version = utmVersionComponent(BundleInfo::appVersion(bundle)))
        return *code + QLatin1Char('_') + *version;
    return utmFallbackSource(identifier);
}

std::optional<QString> LinkAttribution::utmProductCode(const QString& bundleIdentifier)
{
    return lookUp(current().productCodes, bundleIdentifier);
}

QString LinkAttribution::utmFallbackSource(const QString& bundleIdentifier)
{
    return lookUp(current().fallbackSources, bundleIdentifier).value_or(kUnknown);
}

std::optional<QString> LinkAttribution::utmVersionComponent(const std::optional<QString>& version)
{
    if (!version)
        return std::nullopt;
    const QString text = stripVersionPrefix(version->trimmed());
    QStringList parts;
    bool preRelease = false;
    // Each piece gives its leading ASCII digits, and the first other character ends the scan:
    // "4.0-rc.2" yields "4" and "0", then stops, for "4_0_t". An empty piece, as in "3..2", is
    // skipped without ending it.
    for (const QString& piece : text.split(QLatin1Char('.'), Qt::KeepEmptyParts)) {
        qsizetype run = 0;
        while (run < piece.size() && piece[run] >= QLatin1Char('0') && piece[run] <= QLatin1Char('9'))
            ++run;
        if (run > 0)
            parts << piece.left(run);
        if (run < piece.size()) {
            preRelease = true;
            break;
        }
    }
    // Text such as "beta" ends here, so a lone "_t" is never returned.
    if (parts.isEmpty())
        return std::nullopt;
    QString component = parts.join(QLatin1Char('_'));
    if (preRelease)
        component += QStringLiteral("_t");
    return component;
}

QString LinkAttribution::stripVersionPrefix(const QString& text)
{
    const QString lower = text.toLower();
    qsizetype prefix = 0;
    // Tested before the single "v", which would turn "version 3" into "ersion 3".
    if (lower.startsWith(QLatin1String("version")))
        prefix = 7;
    else if (lower.startsWith(QLatin1Char('v')))
        prefix = 1;
    else
        return text;
    QString rest = text.mid(prefix);
    qsizetype i = 0;
    while (i < rest.size() && (rest[i].isSpace() || rest[i] == QLatin1Char('.')))
        ++i;
    return rest.mid(i);
}

bool LinkAttribution::pointsAtMakerHost(const QUrl& url)
{
    const QString& host = current().makerWebHost;
    return !host.isEmpty() && !url.host().isEmpty() && url.host() == host;
}

QUrl LinkAttribution::withUtmSource(const QUrl& url)
{
    if (!url.isValid() || !pointsAtMakerHost(url))
        return url;
    const QUrl tagged = UrlExtensions::replacingQueryItem(url, QStringLiteral("utm_source"), utmSource(), true);
    // If the rewritten link is invalid, the caller gets the original back.
    return tagged.isValid() ? tagged : url;
}

} // namespace controls
