/*
 * Reads the server settings from the main bundle and joins them into feed addresses. Missing
 * values become empty texts, and url() refuses to build anything while the host is empty.
 */
#include "promo/feeds/PromoServerSettings.h"

#include "foundation/system/BundleInfo.h"
#include "platform/core/Bundle.h"

using namespace foundation;

namespace promo {

PromoServerSettings PromoServerSettings::fromBundle()
{
    PromoServerSettings settings;
    settings.downloadHost = BundleInfo::infoValue<QString>(QString::fromLatin1(kHostKey)).value_or(QString()).trimmed();
    settings.supportFolder
        = BundleInfo::infoValue<QString>(QString::fromLatin1(kFolderKey)).value_or(QString()).trimmed();
    settings.groupBundleId
        = BundleInfo::infoValue<QString>(QString::fromLatin1(kGroupKey)).value_or(QString()).trimmed();
    if (settings.groupBundleId.isEmpty())
        settings.groupBundleId = platform::Bundle::main().bundleIdentifier() + QStringLiteral(".group");
    return settings;
}

std::optional<QUrl> PromoServerSettings::url(const QString& path, bool testMode) const
{
    if (downloadHost.isEmpty())
        return std::nullopt;
    // "/beta" follows the host directly, ahead of the support folder: host "h", folder "f" and
    // path "a.xml" give "h/beta/f/a.xml" after the scheme.
    const QString host = testMode ? downloadHost + QStringLiteral("/beta") : downloadHost;
    QString text = QStringLiteral("https://") + host + QLatin1Char('/');
    if (!supportFolder.isEmpty())
        text += supportFolder + QLatin1Char('/');
    text += path;
    const QUrl url(text, QUrl::StrictMode);
    // Strict parsing rejects malformed text instead of repairing it. Hosts are compared in parsed
    // form, so a port or a path inside downloadHost does not count as a difference.
    if (!url.isValid() || url.scheme() != QLatin1String("https")
        || url.host() != QUrl(QStringLiteral("https://") + downloadHost).host())
        return std::nullopt;
    return url;
}

} // namespace promo
