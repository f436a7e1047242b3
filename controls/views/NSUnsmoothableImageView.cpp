/*
 * Passes drawing straight to the base image view, with no smoothing change around it.
 */
#include "controls/views/NSUnsmoothableImageView.h"

namespace controls {

NSUnsmoothableImageView::NSUnsmoothableImageView(const ui::Rect& frame) : ui::ImageView(frame) {}

void NSUnsmoothableImageView::drawRect(const ui::Rect& dirtyRect)
{
    ui::ImageView::drawRect(dirtyRect);
}

} // namespace controls
