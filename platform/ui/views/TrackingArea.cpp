/*
 * Stores an area's standardized rectangle, options and owner, with a weak link that expires with
 * the owner.
 */
#include "platform/ui/views/TrackingArea.h"

namespace ui {

TrackingArea::TrackingArea(const Rect& rect, unsigned options, TrackingOwner* owner, QVariantMap userInfo)
    : m_rect(rect.standardized()), m_options(options), m_owner(owner), m_userInfo(std::move(userInfo))
{
    if (m_owner)
        m_ownerAlive = m_owner->m_lifetime;
}

} // namespace ui
