#pragma once

#include "platform/ui/controls/ImageView.h"

namespace controls {

// An image view for the unsmoothable family; images draw exactly as the base draws them.
class NSUnsmoothableImageView : public ui::ImageView {
    Q_OBJECT
public:
    explicit NSUnsmoothableImageView(const ui::Rect& frame = ui::Rect());
    void drawRect(const ui::Rect& dirtyRect) override;
};

} // namespace controls
