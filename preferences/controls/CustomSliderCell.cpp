/*
 * Computes the slider's geometry and paints from it. knobCenterX() is the shared source: the fill
 * ends there, tick marks are hidden or coloured by their distance from it, and the knob picture is
 * centred on it. Nothing is cached between calls, so each drawing step follows the slider's
 * current value and bounds.
 */
#include "preferences/controls/CustomSliderCell.h"

#include "platform/ui/controls/Slider.h"
#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "styles/ImageResource.h"

#include <algorithm>
#include <cmath>

using namespace styles;

namespace preferences {

namespace {

// An absent colour leaves the context's current one in use; save and restore keep the colours set
// here from leaking into later drawing.
void fillAndStroke(ui::GraphicsContext& context, const ui::BezierPath& path, const std::optional<ui::Color>& fill,
    const std::optional<ui::Color>& stroke)
{
    context.saveGraphicsState();
    if (fill)
        context.setFillColor(*fill);
    context.fillPath(path);
    if (stroke)
        context.setStrokeColor(*stroke);
    context.strokePath(path);
    context.restoreGraphicsState();
}

} // namespace

CustomSliderCell::CustomSliderCell() : m_knobImage(ImageResource::slider_knob().image()) {}

ui::Rect CustomSliderCell::barRect(const ui::Slider& slider)
{
    const ui::Rect b = slider.bounds();
    return ui::Rect(b.minX(), b.midY() - kBarHeight / 2, b.width(), kBarHeight);
}

// Keeps the whole knob inside the bar by moving its centre only between half a knob from either
// end. For a 410-wide bar, a 20-wide knob and a fraction of 0.25: 10 + 390 * 0.25 = 107.5. An
// empty range puts the knob at the left end.
double CustomSliderCell::knobCenterX(const ui::Slider& slider, const ui::Rect& bar) const
{
    const double range = slider.maxValue() - slider.minValue();
    double fraction = 0;
    if (range != 0) {
        fraction = (slider.doubleValue() - slider.minValue()) / range;
        // Written as a negation so that NaN also becomes 0.
        if (!(fraction > 0))
            fraction = 0;
        else if (fraction > 1)
            fraction = 1;
    }
    const double half = knobThickness() / 2;
    const double start = bar.minX() + half;
    const double travel = (bar.maxX() - half - start) * fraction;
    return start + travel;
}

ui::Rect CustomSliderCell::trackRect(const ui::Rect& r)
{
    return ui::Rect(r.minX() + 1, r.midY() - 2, r.width() - 2, kBarHeight);
}

ui::Rect CustomSliderCell::fillRect(const ui::Slider& slider, const ui::Rect& bar) const
{
    const ui::Rect track = trackRect(bar);
    // The width is held between 0 and the track's right edge, so a very narrow slider cannot
    // produce a negative width.
    const double width = std::max(0.0, std::min(knobCenterX(slider, bar), track.maxX()) - track.minX());
    return ui::Rect(track.minX(), track.minY(), width, kBarHeight);
}

std::vector<CustomSliderCell::TickMark> CustomSliderCell::visibleTickMarks(const ui::Slider& slider) const
{
    std::vector<TickMark> marks;
    const int n = slider.numberOfTickMarks();
    if (n < 2)
        return marks;
    // Thins out dense scales: 5 marks give step 1 and all are drawn, while 9 give step 2 and draw
    // 0, 2, 4, 6 and 8.
    const int step = (n - 1) < 4 ? 1 : (n - 1) / 4;
    const ui::Rect bar = barRect(slider);
    const double knob = knobCenterX(slider, bar);
    const double spacing = bar.width() / (n - 1);
    const double y = slider.bounds().midY() - 4;
    for (int i = 0; i < n; i += step) {
        double x = bar.minX() + i * spacing;
        // Keeps the one-wide mark inside the bar's ends: at width 410 the last mark moves from 410
        // to 408.
        x = std::min(std::max(x, bar.minX() + 1), bar.maxX() - 2);
        const double center = x + 0.5;
        if (std::abs(center - knob) <= knobThickness() / 2)
            continue;
        marks.push_back({i, ui::Rect(x, y, 1, 8), knob > center});
    }
    return marks;
}

void CustomSliderCell::drawBar(ui::GraphicsContext& context, const ui::Slider& slider, const ui::Rect& bar) const
{
    ui::BezierPath track = ui::BezierPath::rect(trackRect(bar));
    track.setLineWidth(0.5);
    fillAndStroke(context, track, barFillColor, barStrokeColor);
    ui::BezierPath fill = ui::BezierPath::rect(fillRect(slider, bar));
    fill.setLineWidth(0.5);
    fillAndStroke(context, fill, progressColor, progressBarStrokeColor);
}

void CustomSliderCell::drawKnob(ui::GraphicsContext& context, const ui::Slider& slider) const
{
    // Without a picture no knob is drawn, and the bar and marks still appear.
    if (m_knobImage.isEmpty())
        return;
    const ui::Size size = m_knobImage.size();
    const double centerX = knobCenterX(slider, barRect(slider));
    const ui::Rect rect(centerX - size.width / 2, slider.bounds().midY() - size.height / 2, size.width, size.height);
    context.drawImage(m_knobImage, rect);
}

void CustomSliderCell::drawTickMarks(ui::GraphicsContext& context, const ui::Slider& slider) const
{
    for (const TickMark& mark : visibleTickMarks(slider)) {
        const std::optional<ui::Color>& color = mark.filledSide ? progressTickMarkColor : tickMarkColor;
        ui::BezierPath path = ui::BezierPath::roundedRect(mark.rect, 1, 1);
        fillAndStroke(context, path, color, color);
    }
}

} // namespace preferences
