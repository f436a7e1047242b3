/*
 * Builds the registry group of feed links: two sources, four types and two variants of each make
 * 16 items.
 */
#include "promo/links/PromoLinks.h"

#include "promo/links/PromoLink.h"

namespace promo {

std::shared_ptr<const PromoLinks> PromoLinks::make()
{
    std::vector<Item> items;
    for (PromoLink::Source source : {PromoLink::siteApp, PromoLink::nonSiteApp})
        for (PromoLink::Type type : PromoLink::allTypes()) {
            items.push_back(std::make_shared<PromoLink>(type, source));
            // For types other than news this variant has the same address as the plain one and
            // differs only in its description.
            items.push_back(std::make_shared<PromoLink>(type, source, QString::fromLatin1(kSampleSubId)));
        }
    return std::make_shared<PromoLinks>(QStringLiteral("Quenfit Promo links"), std::move(items));
}

} // namespace promo
