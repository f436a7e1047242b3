/*
 * Hands the slider's drawing and knob width to its cell, and adds stepping by tick marks for keys.
 */
#include "preferences/controls/CustomSlider.h"

#include "platform/ui/drawing/GraphicsContext.h"

namespace preferences {

CustomSlider::CustomSlider(const ui::Rect& frame) : Slider(frame), m_cell(std::make_unique<CustomSliderCell>())
{
    setControlSize(ui::ControlSize::Small);
}

CustomSlider::~CustomSlider() = default;

// With no knob picture the cell reports 0, and the base width applies.
double CustomSlider::knobThickness() const
{
    const double width = m_cell ? m_cell->knobThickness() : 0;
    return width > 0 ? width : Slider::knobThickness();
}

void CustomSlider::setNeedsDisplayInRect(const ui::Rect&)
{
    Slider::setNeedsDisplayInRect(bounds());
}

void CustomSlider::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // Painted back to front: the knob must come last to cover the bar.
    m_cell->drawBar(*context, *this, CustomSliderCell::barRect(*this));
    m_cell->drawTickMarks(*context, *this);
    m_cell->drawKnob(*context, *this);
}

void CustomSlider::keyDown(const ui::Event& event)
{
    if (!m_keyStepsByTickMarks || allowsTickMarkValuesOnly()) {
        ui::Slider::keyDown(event);
        return;
    }
    // Switched on for this key press only, so drags stay free; a slider already limited to marks
    // returned above and keeps its setting.
    setAllowsTickMarkValuesOnly(true);
    ui::Slider::keyDown(event);
    setAllowsTickMarkValuesOnly(false);
}

} // namespace preferences
