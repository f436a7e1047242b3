#pragma once

#include <optional>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/View.h"

namespace controls {

// A box (fill and border) whose half-point border becomes one device pixel.
class ZTBox : public ui::View {
    Q_OBJECT
public:
    explicit ZTBox(const ui::Rect& frame = ui::Rect()) : ui::View(frame) {}

    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);
    ui::Color borderColor() const { return m_borderColor; }
    void setBorderColor(const ui::Color& color);
    ui::Color fillColor() const { return m_fillColor; }
    void setFillColor(const ui::Color& color);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);

    void viewDidMoveToWindow() override;
    // Call when the window's screen (and so its scale) may have changed.
    void viewDidChangeBackingProperties();
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    void applyHairlineRule();

    std::optional<double> m_originalBorderWidth;
    double m_borderWidth = 1;
    ui::Color m_borderColor = ui::Color::separatorColor();
    ui::Color m_fillColor = ui::Color::clear();
    double m_cornerRadius = 0;
};

} // namespace controls
