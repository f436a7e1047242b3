/*
 * Maps a feed type and a distribution source to an address by joining a base folder and a file
 * name. The site edition takes its folder from the promotion server settings, the other from the
 * site root of the link settings. With no base the text is a bare file name, which
 * attributedHttpsUrl turns down.
 */
#include "promo/links/PromoLink.h"

#include "promo/feeds/PromoServerSettings.h"
#include "promo/links/LinkText.h"
#include "promo/links/PromoLinkSettings.h"
#include "promo/news/SuiteMamanger.h"

namespace promo {

QString PromoLink::typeDescription(Type type)
{
    switch (type) {
    case tools:
        return QStringLiteral("Vendrill");
    case news:
        return QStringLiteral("Not suite news");
    case suiteNews:
        return QStringLiteral("Suite; pro VL news");
    case advertisement:
        return QStringLiteral("Advertisiment");
    }
    return QString();
}

QString PromoLink::sourceDescription(Source source)
{
    return source == siteApp ? QStringLiteral("Site app version") : QStringLiteral("Not site app version");
}

QString PromoLink::baseURLText(Source source)
{
    if (source == nonSiteApp) {
        const QString root = PromoLinkSettings::current().siteRoot;
        // An empty root must give an empty base, not a lone "promo/virelle-x/" that only looks
        // like a folder.
        return root.isEmpty() ? QString() : root + QStringLiteral("promo/virelle-x/");
    }
    // These settings are read from the bundle on each call, so an override through
    // PromoLinkSettings::setCurrent does not affect this branch.
    const auto url = PromoServerSettings::fromBundle().url(QStringLiteral("v3/virelle-x-site/"));
    return url ? url->toString(QUrl::FullyEncoded) : QString();
}

QString PromoLink::fileName() const
{
    switch (m_type) {
    case tools:
        return QStringLiteral("tools.xml");
    case news:
        // Only the news feed has a file per sub-identifier: "p123" gives "news3_p123.xml". The
        // other types ignore it here, though linkDescription still reports it.
        return m_subBundleID ? QStringLiteral("news3_") + *m_subBundleID + QStringLiteral(".xml")
                             : QStringLiteral("news3.xml");
    case suiteNews:
        return QStringLiteral("VLnews3VLPro.xml");
    case advertisement:
        return QStringLiteral("messages.xml");
    }
    return QString();
}

std::optional<QUrl> PromoLink::url() const
{
    return attributedHttpsUrl(text());
}

QString PromoLink::string() const
{
    // Falls back to the unparsed text, so a tools link without a configured server reads
    // "tools.xml".
    const auto u = url();
    return u ? u->toString(QUrl::FullyEncoded) : text();
}

QString PromoLink::linkDescription() const
{
    QString d = QStringLiteral("Promo Quenfit link with type: ") + typeDescription(m_type) + QStringLiteral(", source:")
        + sourceDescription(m_source);
    if (m_subBundleID)
        d += QStringLiteral(", subBundleID(for Orvandel bundles): ") + *m_subBundleID
            + QStringLiteral(" for an example");
    else
        d += QStringLiteral(" (not for Orvandel bundle)");
    return d;
}

std::optional<QUrl> PromoLink::getNewsLink()
{
    // This build is always the site edition.
    return PromoLink(SuiteMamanger::isGorvath() ? suiteNews : news, siteApp).url();
}

} // namespace promo
