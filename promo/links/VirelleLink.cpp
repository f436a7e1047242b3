/*
 * Resolves a numbered page into text, URL and description. pageText builds the raw text from the
 * current link settings, linkInfo parses it and picks what to show, and url() and linkText() each
 * take one field of that result. Nothing is cached, so changed settings show in the next call.
 */
#include "promo/links/VirelleLink.h"

#include "promo/links/LinkText.h"
#include "promo/links/PromoLinkSettings.h"

namespace promo {

std::optional<VirelleLink> VirelleLink::fromRawValue(qint64 raw)
{
    // Accepts 0 to 7 and gives none for -1 or 8, where AdvertisementLink would fall back to its
    // first type. The bound is the last enumerator, so a case added after fendralPage must replace
    // it here and in allCases.
    if (raw < 0 || raw > fendralPage)
        return std::nullopt;
    return VirelleLink(static_cast<Case>(raw));
}

std::vector<VirelleLink> VirelleLink::allCases()
{
    std::vector<VirelleLink> all;
    for (int i = 0; i <= fendralPage; ++i)
        all.emplace_back(static_cast<Case>(i));
    return all;
}

QString VirelleLink::pageText() const
{
    const PromoLinkSettings& s = PromoLinkSettings::current();
    const QString& root = s.siteRoot;
    switch (m_case) {
    case productShareTwitter:
    case productShareEmail:
        // Both share cases give the same address and differ only in their descriptions.
        return root + QStringLiteral("virelle?utm_medium=from_app");
    case downloadSite: {
        QString site = s.catalogueSite;
        // Unlike the site root, this setting keeps whatever slashes the bundle gave it. They are
        // removed so that the path below starts with exactly one; a value made only of slashes
        // ends up empty and counts as unset.
        while (site.endsWith(QLatin1Char('/')))
            site.chop(1);
        // The address needs both the site and the product number; with either missing, the empty
        // text leads to a link with no URL.
        if (site.isEmpty() || s.catalogueProductNumber.isEmpty())
            return QString();
        return site + QStringLiteral("/app/mac/") + s.catalogueProductNumber + QStringLiteral("/virelle");
    }
    case help:
        return root + QStringLiteral("help/virelle");
    case fullDiskAccessHelp:
        return root + QStringLiteral("help/virelle#full_disk_access");
    case sondrellPage:
        return root + QStringLiteral("sondrell/");
    case ostrevinPage:
        return root + QStringLiteral("ostrevin/");
    case fendralPage:
        return root + QStringLiteral("fendral/");
    }
    return QString();
}

VirelleLink::LinkInfo VirelleLink::linkInfo() const
{
    const QString text = pageText();
    LinkInfo info;
    info.linkDescription = linkDescription();
    info.url = attributedHttpsUrl(text);
    // The parsed form is preferred because it carries the link attribution. Without a URL the raw
    // text remains: with an empty root, the help case shows "help/virelle".
    info.linkStrValue = info.url ? info.url->toString(QUrl::FullyEncoded) : text;
    return info;
}

QString VirelleLink::linkDescription() const
{
    switch (m_case) {
    case productShareTwitter:
        return QStringLiteral("Virelle product page for twitter share (currently is not used)");
    case productShareEmail:
        return QStringLiteral("Virelle product page link for email share");
    case downloadSite:
        return QStringLiteral("Virelle page on the software catalogue site link");
    case help:
        return QStringLiteral("Virelle help link");
    case fullDiskAccessHelp:
        return QStringLiteral("Full disk access help link. Grant access screen in Preferences");
    case sondrellPage:
        return QStringLiteral("Sondrell product page. Lack of memory promo notification");
    case ostrevinPage:
        return QStringLiteral("Ithrane product page. Lack of memory promo notification");
    case fendralPage:
        return QStringLiteral("Fendral product page. Lack of memory promo notification");
    }
    return QString();
}

// A link with no text still adds its own empty line, so the line position, counted from zero,
// matches the raw value.
QString VirelleLink::allLinksText()
{
    QStringList lines;
    for (const VirelleLink& link : allCases())
        lines << link.linkText();
    return lines.join(QLatin1Char('\n'));
}

QString VirelleLink::allLinksReport()
{
    QStringList blocks;
    for (const VirelleLink& link : allCases())
        blocks << QStringLiteral("LINK: ") + link.linkText() + QStringLiteral("\nDESCRIPTION: ")
                + link.linkDescription();
    // Each block spans two lines, link and description, and a blank line separates it from the
    // next.
    return blocks.join(QStringLiteral("\n\n"));
}

} // namespace promo
