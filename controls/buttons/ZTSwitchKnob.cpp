/*
 * Draws the knob entirely through its layer: the setters keep unresolved colours and applyColors()
 * copies them, resolved, into the layer. layout() shapes the capsule and its shadow from the
 * current bounds.
 */
#include "controls/buttons/ZTSwitchKnob.h"

#include <QPainterPath>

#include "controls/colors/ColorHelpers.h"
#include "platform/ui/layers/Layer.h"

namespace controls {

ZTSwitchKnob::ZTSwitchKnob(const ui::Rect& frame) : ui::View(frame)
{
    // Must come first, since applyColors() returns early when there is no layer.
    setWantsLayer(true);
    applyColors();
}

void ZTSwitchKnob::setKnobColor(const ui::Color& color)
{
    m_knobColor = color;
    applyColors();
}

void ZTSwitchKnob::setBorderColor(std::optional<ui::Color> color)
{
    m_borderColor = std::move(color);
    applyColors();
}

void ZTSwitchKnob::setBorderWidth(double width)
{
    m_borderWidth = width;
    if (layer())
        layer()->setBorderWidth(width);
}

// The members stay the source, so this can run again after an appearance change and resolve the
// same colours anew.
void ZTSwitchKnob::applyColors()
{
    ui::Layer* l = layer();
    if (!l)
        return;
    l->setBackgroundColor(appropriateAppearanceColor(m_knobColor));
    l->setBorderColor(m_borderColor ? appropriateAppearanceColor(*m_borderColor) : ui::Color::clear());
    l->setBorderWidth(m_borderWidth);
}

void ZTSwitchKnob::layout()
{
    ui::View::layout();
    ui::Layer* l = layer();
    if (!l)
        return;
    const ui::Rect b = bounds();
    // Half the height gives full round ends: a 44 × 24 knob gets radius 12.
    const double radius = b.size.height / 2;
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, b.size.width, b.size.height), radius, radius);
    // A soft drop shadow keeps the white thumb readable on light tracks.
    l->setShadowPath(path);
    l->setShadowColor(ui::Color::black());
    l->setShadowOpacity(0.25);
    l->setShadowRadius(1.5);
    l->setShadowOffset(ui::Size(0, -1));
    l->setCornerRadius(radius);
}

} // namespace controls
