#pragma once

#include <optional>

#include "platform/ui/Color.h"
#include "platform/ui/View.h"

// A box (fill and border) whose half-point border becomes one device pixel.
class ZTBox : public ui::View {
    Q_OBJECT
public:
    explicit ZTBox(const ui::Rect& frame = ui::Rect()) : ui::View(frame) {}

    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width);
    ui::Color borderColor() const { return borderColor_; }
    void setBorderColor(const ui::Color& color);
    ui::Color fillColor() const { return fillColor_; }
    void setFillColor(const ui::Color& color);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);

    void viewDidMoveToWindow() override;
    // Call when the window's screen (and so its scale) may have changed.
    void viewDidChangeBackingProperties();
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    void applyHairlineRule();

    std::optional<double> originalBorderWidth_;
    double borderWidth_ = 1;
    ui::Color borderColor_ = ui::Color::separatorColor();
    ui::Color fillColor_ = ui::Color::clear();
    double cornerRadius_ = 0;
};
