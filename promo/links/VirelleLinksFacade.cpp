#include "promo/links/VirelleLinksFacade.h"

#include "promo/links/VirelleLinks.h"

namespace promo {

QString VirelleLinksFacade::generate()
{
    return VirelleLinks::make()->treeDescription();
}

} // namespace promo
