#include "controls/views/NSUnsmoothableImageView.h"

NSUnsmoothableImageView::NSUnsmoothableImageView(const ui::Rect& frame) : ui::ImageView(frame) {}

void NSUnsmoothableImageView::drawRect(const ui::Rect& dirtyRect)
{
    ui::ImageView::drawRect(dirtyRect);
}
