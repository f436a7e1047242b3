/*
 * Keeps the state of a bordered shape, three optional colours plus a corner radius and a border
 * width, for the drawRect override to paint from. The getters return copies, so changing a
 * returned colour leaves the view untouched; changes have to go through the setters.
 */
#pragma once

#include <optional>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/View.h"

namespace controls {

// A square background behind a rounded, filled and stroked outline. Every setter redraws.
class BorderedView : public ui::View {
    Q_OBJECT
public:
    explicit BorderedView(const ui::Rect& frame = ui::Rect());

    std::optional<ui::Color> backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(std::optional<ui::Color> color);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    std::optional<ui::Color> borderColor() const { return m_borderColor; }
    void setBorderColor(std::optional<ui::Color> color);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);
    std::optional<ui::Color> fillColor() const { return m_fillColor; }
    void setFillColor(std::optional<ui::Color> color);

    void drawRect(const ui::Rect& dirtyRect) override;

private:
    // An empty optional is the initial state and differs from a transparent colour, which is still
    // a value.
    std::optional<ui::Color> m_backgroundColor;
    double m_cornerRadius = 0;
    std::optional<ui::Color> m_borderColor;
    double m_borderWidth = 0;
    std::optional<ui::Color> m_fillColor;
};

} // namespace controls
