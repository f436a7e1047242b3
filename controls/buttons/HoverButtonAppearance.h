#pragma once

#include "controls/buttons/HoverButtonState.h"
#include "controls/buttons/HoverButtonStyle.h"
#include "platform/ui/views/Geometry.h"

namespace ui {
class View;
}

namespace controls {

// Draws a layer-based hover button: the button itself draws nothing.
class HoverButtonAppearance {
public:
    virtual ~HoverButtonAppearance() = default;
    virtual void install(ui::View* button) = 0;
    virtual void apply(const HoverButtonStyle& style) = 0;
    virtual void update(HoverButtonState state, bool animated) = 0;
    virtual void layout(const ui::Rect& bounds) = 0;
    virtual float disabledStateOpacity() const = 0;
    virtual void setDisabledStateOpacity(float opacity) = 0;

protected:
    // The style's glyph marked as a template so the icon view tints it; empty without a glyph.
    static ui::Image templateGlyph(const HoverButtonStyle& style)
    {
        if (!style.glyph)
            return ui::Image();
        ui::Image icon = *style.glyph;
        icon.setTemplate(true);
        return icon;
    }
};

} // namespace controls
