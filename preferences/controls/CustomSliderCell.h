#pragma once

#include <optional>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Image.h"
#include "platform/ui/views/Geometry.h"

namespace ui {
class GraphicsContext;
class Slider;
} // namespace ui

namespace preferences {

// Draws an automation slider: a thin flat track, a fill from the left end to the knob's centre,
// small rounded tick marks in two colours that vanish under the knob, and the knob picture. Absent
// colours draw in the colour current in the context.
class CustomSliderCell {
public:
    static constexpr double kBarHeight = 4;
    static constexpr double kBarRadius = 0;

    CustomSliderCell();

    const ui::Image& knobImage() const { return m_knobImage; }
    void setKnobImage(const ui::Image& image) { m_knobImage = image; }
    double knobThickness() const { return m_knobImage.size().width; }

    std::optional<ui::Color> barFillColor;
    std::optional<ui::Color> barStrokeColor;
    std::optional<ui::Color> progressColor;
    std::optional<ui::Color> progressBarStrokeColor;
    std::optional<ui::Color> progressTickMarkColor;
    std::optional<ui::Color> tickMarkColor;

    // The bar the knob travels along: the slider's whole width, centred vertically.
    static ui::Rect barRect(const ui::Slider& slider);
    // Where the knob's centre is for the slider's value on that bar (value clamped to the range).
    double knobCenterX(const ui::Slider& slider, const ui::Rect& barRect) const;
    // The track's rectangle and the filled part of it.
    static ui::Rect trackRect(const ui::Rect& barRect);
    ui::Rect fillRect(const ui::Slider& slider, const ui::Rect& barRect) const;
    // Indexes of the marks drawn (under-knob ones left out) with whether each is on the filled side.
    struct TickMark {
        int index;
        ui::Rect rect;
        bool filledSide;
    };
    std::vector<TickMark> visibleTickMarks(const ui::Slider& slider) const;

    void drawBar(ui::GraphicsContext& context, const ui::Slider& slider, const ui::Rect& barRect) const;
    void drawKnob(ui::GraphicsContext& context, const ui::Slider& slider) const;
    void drawTickMarks(ui::GraphicsContext& context, const ui::Slider& slider) const;

private:
    ui::Image m_knobImage;
};

} // namespace preferences
