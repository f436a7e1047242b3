#pragma once

#include <QString>
#include <QUrl>

#include <optional>

#include "controls/services/LinkAttributionConfiguration.h"
#include "platform/core/Bundle.h"

namespace controls {

// The campaign tag that names this product and release on links to the maker's web site.
class LinkAttribution {
public:
    LinkAttribution() = delete;

    static const LinkAttributionConfiguration& configuration();
    static void setConfiguration(LinkAttributionConfiguration configuration);
    // The placeholder with the bundle's maker host, when it names a plain host name.
    static LinkAttributionConfiguration configurationFromBundle(const platform::Bundle& bundle);
    static void resetToBundle();

    // "<code>_<version parts>", the fallback text, or "unknown"; never empty.
    static QString utmSource(const platform::Bundle& bundle = platform::Bundle::main());
    static QString utmSourceValue(const platform::Bundle& bundle);
    static std::optional<QString> utmProductCode(const QString& bundleIdentifier);
    static QString utmFallbackSource(const QString& bundleIdentifier);
    // "3.2.1" → "3_2_1", "2.1b3" → "2_1_t", no leading digits → none.
    static std::optional<QString> utmVersionComponent(const std::optional<QString>& version);
    static QString stripVersionPrefix(const QString& text);

    // Whether the link's host is exactly the maker's web host.
    static bool pointsAtMakerHost(const QUrl& url);
    // A copy tagged with "utm_source" (first, or in place) when it points at the maker's host.
    static QUrl withUtmSource(const QUrl& url);
};

} // namespace controls
