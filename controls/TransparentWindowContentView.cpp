/*
 * Gives the view, once loaded from its nib, a clear layer that clips content to its bounds.
 */
#include "controls/TransparentWindowContentView.h"

#include "platform/ui/Layer.h"

void TransparentWindowContentView::awakeFromNib()
{
    setWantsLayer(true);
    if (ui::Layer* l = layer()) {
        l->setBackgroundColor(ui::Color::clear());
        l->setMasksToBounds(true);
    }
}
