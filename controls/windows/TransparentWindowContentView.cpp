#include "controls/windows/TransparentWindowContentView.h"

#include "platform/ui/layers/Layer.h"

namespace controls {

void TransparentWindowContentView::awakeFromNib()
{
    setWantsLayer(true);
    if (ui::Layer* l = layer()) {
        l->setBackgroundColor(ui::Color::clear());
        l->setMasksToBounds(true);
    }
}

} // namespace controls
