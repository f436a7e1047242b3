/*
 * Builds a tracking area from a standardized rectangle, and reads the owner's lifetime_ only when
 * an owner is given.
 */
#include "platform/ui/TrackingArea.h"

namespace ui {

TrackingArea::TrackingArea(const Rect& rect, unsigned options, TrackingOwner* owner, QVariantMap userInfo)
    : rect_(rect.standardized()), options_(options), owner_(owner), userInfo_(std::move(userInfo))
{
    if (owner_)
        ownerAlive_ = owner_->lifetime_;
}

} // namespace ui
