#pragma once

#include "controls/fx/ZTMaskedViewBase.h"
#include "platform/ui/controls/ImageView.h"

namespace controls {

// An image view whose picture changes colour where the mask view lies over it.
class ZTMaskedImageView : public ZTMaskedViewBase<ui::ImageView> {
    Q_OBJECT
public:
    explicit ZTMaskedImageView(const ui::Rect& frame = ui::Rect());

    void drawRect(const ui::Rect& dirtyRect) override;
};

} // namespace controls
