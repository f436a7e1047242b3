#pragma once

#include <optional>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Gradient.h"
#include "platform/ui/views/View.h"

namespace controls {

// A painted rectangle: a background colour and/or gradient inside an optionally rounded
// outline, and a border stroked with a colour or painted with a gradient. Every setter
// redraws; each drawing pass reads the current values.
class ColoredView : public ui::View {
    Q_OBJECT
public:
    explicit ColoredView(const ui::Rect& frame = ui::Rect());

    std::optional<ui::Color> backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(std::optional<ui::Color> color);
    const std::optional<ui::Gradient>& backgroundGradient() const { return m_backgroundGradient; }
    void setBackgroundGradient(std::optional<ui::Gradient> gradient);
    double backgroundGradientAngle() const { return m_backgroundGradientAngle; }
    void setBackgroundGradientAngle(double degrees);
    std::optional<ui::Color> borderColor() const { return m_borderColor; }
    void setBorderColor(std::optional<ui::Color> color);
    const std::optional<ui::Gradient>& borderGradient() const { return m_borderGradient; }
    void setBorderGradient(std::optional<ui::Gradient> gradient);
    double borderGradientAngle() const { return m_borderGradientAngle; }
    void setBorderGradientAngle(double degrees);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    double borderWidth() const { return m_borderWidth; }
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
    std::optional<ui::Color> m_backgroundColor;
    std::optional<ui::Gradient> m_backgroundGradient;
    double m_backgroundGradientAngle = 90;
    std::optional<ui::Color> m_borderColor;
    std::optional<ui::Gradient> m_borderGradient;
    double m_borderGradientAngle = 90;
    double m_cornerRadius = 0;
    double m_borderWidth = 0;
};

} // namespace controls
