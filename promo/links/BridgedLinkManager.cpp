/*
 * Both look-ups go through VirelleLink::fromRawValue, which holds the range check; a known link
 * without a usable address gives no URL but may still give text.
 */
#include "promo/links/BridgedLinkManager.h"

#include "promo/links/VirelleLink.h"

namespace promo {

std::optional<QUrl> BridgedLinkManager::urlForLinkType(qint64 type)
{
    const auto link = VirelleLink::fromRawValue(type);
    return link ? link->url() : std::nullopt;
}

QString BridgedLinkManager::strForLinkType(qint64 type)
{
    const auto link = VirelleLink::fromRawValue(type);
    return link ? link->linkText() : QString();
}

} // namespace promo
