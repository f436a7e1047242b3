#pragma once

#include <optional>

#include "platform/ui/Color.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/View.h"

// A painted rectangle: a background colour and/or gradient inside an optionally rounded
// outline, and a border stroked with a colour or painted with a gradient. Every setter
// redraws; each drawing pass reads the current values.
class ColoredView : public ui::View {
    Q_OBJECT
public:
    explicit ColoredView(const ui::Rect& frame = ui::Rect());

    std::optional<ui::Color> backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<ui::Color> color);
    const std::optional<ui::Gradient>& backgroundGradient() const { return backgroundGradient_; }
    void setBackgroundGradient(std::optional<ui::Gradient> gradient);
    double backgroundGradientAngle() const { return backgroundGradientAngle_; }
    void setBackgroundGradientAngle(double degrees);
    std::optional<ui::Color> borderColor() const { return borderColor_; }
    void setBorderColor(std::optional<ui::Color> color);
    const std::optional<ui::Gradient>& borderGradient() const { return borderGradient_; }
    void setBorderGradient(std::optional<ui::Gradient> gradient);
    double borderGradientAngle() const { return borderGradientAngle_; }
    void setBorderGradientAngle(double degrees);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width);

    void drawRect(const ui::Rect& dirtyRect) override;

    // The hairline rule: a width of exactly 0.5 is one device pixel (0.5 above scale 1, 1 at
    // scale 1 or less, 0.5 with no screen); any other width stays as it is.
    static double hairlineLineWidth(double borderWidth, std::optional<double> screenScale);
    // The scale of the view's window's screen, else of the main screen; none without screens.
    static std::optional<double> screenScaleOf(const ui::View* view);

protected:
    // Paints a band of lineWidth along the inside of the bounds with the gradient.
    virtual void drawGradientBorder(const ui::Gradient& gradient, double lineWidth);

private:
    std::optional<ui::Color> backgroundColor_;
    std::optional<ui::Gradient> backgroundGradient_;
    double backgroundGradientAngle_ = 90;
    std::optional<ui::Color> borderColor_;
    std::optional<ui::Gradient> borderGradient_;
    double borderGradientAngle_ = 90;
    double cornerRadius_ = 0;
    double borderWidth_ = 0;
};
