/*
 * Holds the style, tint and corner radius that the drawing code reads; changes go through setters
 * so that each one causes a redraw.
 */
#pragma once

#include <optional>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/View.h"

namespace controls {

// A pane of frosted glass: a translucent fill, tinted, with rounded corners.
class GlassEffectView : public ui::View {
    Q_OBJECT
public:
    // Clear has a more transparent base fill than Regular.
    enum class Style { Regular = 0, Clear = 1 };

    explicit GlassEffectView(const ui::Rect& frame = ui::Rect()) : ui::View(frame) {}

    Style style() const { return m_style; }
    void setStyle(Style style);
    const std::optional<ui::Color>& tintColor() const { return m_tint; }
    void setTintColor(std::optional<ui::Color> color);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    Style m_style = Style::Regular;
    // When absent, only the base fill and outline are drawn.
    std::optional<ui::Color> m_tint;
    // In view units; zero gives square corners.
    double m_cornerRadius = 0;
};

} // namespace controls
