#include "promo/links/VirelleLinksFacade.h"

#include "promo/links/VirelleLinks.h"

QString VirelleLinksFacade::generate()
{
    return VirelleLinks::make()->treeDescription();
}
