/*
 * Declares the knob view, which keeps its colours as given so that they can be resolved again
 * later.
 */
#pragma once

#include <optional>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/View.h"

namespace controls {

// The round thumb of a switch, above the track.
class ZTSwitchKnob : public ui::View {
    Q_OBJECT
public:
    explicit ZTSwitchKnob(const ui::Rect& frame = ui::Rect());

    const ui::Color& knobColor() const { return m_knobColor; }
    void setKnobColor(const ui::Color& color);
    const std::optional<ui::Color>& borderColor() const { return m_borderColor; }
    void setBorderColor(std::optional<ui::Color> color);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);

    void layout() override;
    // The layer holds plain resolved colours, so they must be copied again when the appearance
    // changes.
    void viewDidChangeEffectiveAppearance() override { applyColors(); }

private:
    void applyColors();

    ui::Color m_knobColor = ui::Color::white();
    // Empty draws a clear border; the width is kept separately.
    std::optional<ui::Color> m_borderColor;
    double m_borderWidth = 0;
};

} // namespace controls
