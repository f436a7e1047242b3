#pragma once

#include "platform/ui/controls/ImageView.h"

namespace diskaccess {

// A picture that moves its window when dragged.
class DraggableImageView : public ui::ImageView {
    Q_OBJECT
public:
    using ui::ImageView::ImageView;
    bool mouseDownCanMoveWindow() const override { return true; }
};

} // namespace diskaccess
