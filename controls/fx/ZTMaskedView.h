#pragma once

#include "controls/fx/ZTMaskViewObserver.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/Geometry.h"

namespace controls {

// Content drawn in defaultColor outside the mask view and in maskedColor under it.
class ZTMaskedView {
public:
    virtual ~ZTMaskedView() = default;
    virtual ui::Color defaultColor() const = 0;
    virtual void setDefaultColor(const ui::Color& color) = 0;
    virtual ui::Color maskedColor() const = 0;
    virtual void setMaskedColor(const ui::Color& color) = 0;
    virtual ui::Rect maskRect() const = 0;
    virtual void setMaskRect(const ui::Rect& rect) = 0;
    virtual ui::View* maskView() const = 0;
    virtual void setMaskView(ui::View* view) = 0;
    virtual ZTMaskViewObserver& maskObserver() = 0;
};

} // namespace controls
