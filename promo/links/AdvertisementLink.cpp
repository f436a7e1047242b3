/*
 * Joins the site root from the link settings with a product slug and a fixed trial path, then lets
 * attributedHttpsUrl decide whether the text is a usable link.
 */
#include "promo/links/AdvertisementLink.h"

#include "promo/links/LinkText.h"
#include "promo/links/PromoLinkSettings.h"

namespace promo {

AdvertisementLink AdvertisementLink::withRawType(qint64 raw)
{
    // The range test relies on contiguous enumerators with marlowenFree last; both -1 and 4 give
    // calvenorPro.
    return AdvertisementLink(raw >= calvenorPro && raw <= marlowenFree ? static_cast<Type>(raw) : calvenorPro);
}

QString AdvertisementLink::slug(Type type)
{
    switch (type) {
    case calvenorPro:
        return QStringLiteral("calvenor-pro");
    case tarnwick:
        return QStringLiteral("mac-tarnwick");
    case sondrell:
        return QStringLiteral("sondrell");
    case marlowenFree:
        return QStringLiteral("marlowen-free");
    }
    return QString();
}

QString AdvertisementLink::pageText() const
{
    // The root is joined without a separator, so it must end in "/". With an empty root the text
    // is relative and url() gives none.
    return PromoLinkSettings::current().siteRoot + slug(m_type) + QStringLiteral("/download-trial?utm_medium=from_app");
}

std::optional<QUrl> AdvertisementLink::url() const
{
    return attributedHttpsUrl(pageText());
}

QString AdvertisementLink::string() const
{
    const auto u = url();
    return u ? u->toString(QUrl::FullyEncoded) : pageText();
}

QString AdvertisementLink::linkDescription() const
{
    return QStringLiteral("Advertisement Virelle link with type: ") + slug(m_type);
}

} // namespace promo
