/*
 * Builds the registry group of sibling product links, one for each advertisement type in raw-value
 * order.
 */
#include "promo/links/AdvertisementLinks.h"

#include "promo/links/AdvertisementLink.h"

namespace promo {

std::shared_ptr<const AdvertisementLinks> AdvertisementLinks::make()
{
    std::vector<Item> items;
    // Counts through the enum by number, so a type added after marlowenFree is listed only once
    // this bound moves.
    for (int t = AdvertisementLink::calvenorPro; t <= AdvertisementLink::marlowenFree; ++t)
        items.push_back(std::make_shared<AdvertisementLink>(static_cast<AdvertisementLink::Type>(t)));
    return std::make_shared<AdvertisementLinks>(
        QStringLiteral("Advertisement Virelle links (are used in disk usage section when app is not downladed)"),
        std::move(items));
}

} // namespace promo
