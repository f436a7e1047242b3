#include "promo/links/VirelleLinks.h"

#include "foundation/links/UpdateFeedLinks.h"
#include "promo/links/AdvertisementLinks.h"
#include "promo/links/PromoLinks.h"
#include "promo/links/VirelleLink.h"
#include "windows/links/ZTCommonCocoaControlsLinks.h"

std::shared_ptr<const VirelleLinks> VirelleLinks::make()
{
    std::vector<Item> general;
    for (const VirelleLink& link : VirelleLink::allCases())
        general.push_back(std::make_shared<VirelleLink>(link));
    return std::make_shared<VirelleLinks>(QStringLiteral("All Virelle Links"),
        std::vector<Item>{std::make_shared<DescriptiveTreeItemImp>(QStringLiteral("General"), std::move(general)),
            AdvertisementLinks::make(), PromoLinks::make(), UpdateFeedLinks::make(),
            ZTCommonCocoaControlsLinks::makeLinksTree()});
}
