#pragma once

#include <QPainterPath>

#include <functional>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/View.h"
#include "windows/hints/ZTHintTypes.h"

namespace windows {

// The speech bubble: a rounded rectangle with an arrow on one side whose tip lies on the view's
// edge. Filled first, then stroked half the border width inside.
class ZTHintContentView : public ui::View {
    Q_OBJECT
public:
    explicit ZTHintContentView(const ui::Rect& frame = ui::Rect()) : View(frame) {}

    ZTHintArrowDirection arrowDirection() const { return m_arrowDirection; }
    void setArrowDirection(ZTHintArrowDirection d) { change(m_arrowDirection, d); }
    ui::EdgeInsets rectInset() const { return m_rectInset; }
    void setRectInset(const ui::EdgeInsets& inset)
    {
        m_rectInset = inset;
        setNeedsDisplay();
    }
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double r) { change(m_cornerRadius, r); }
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double w) { change(m_borderWidth, w); }
    double arrowHeight() const { return m_arrowHeight; }
    void setArrowHeight(double h) { change(m_arrowHeight, h); }
    double arrowWidth() const { return m_arrowWidth; }
    void setArrowWidth(double w) { change(m_arrowWidth, w); }
    double arrowShift() const { return m_arrowShift; }
    void setArrowShift(double s) { change(m_arrowShift, s); }
    ui::Color fillColor() const { return m_fillColor; }
    void setFillColor(const ui::Color& c) { change(m_fillColor, c); }
    ui::Color strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const ui::Color& c) { change(m_strokeColor, c); }
    double arrowCornerRadius() const { return m_arrowCornerRadius; }
    void setArrowCornerRadius(double r) { change(m_arrowCornerRadius, r); }
    const ZTHintCornerRadii& customCornersRadius() const { return m_customCornersRadius; }
    void setCustomCornersRadius(const ZTHintCornerRadii& radii) { change(m_customCornersRadius, radii); }

    double radius(ZTHintCorner corner) const;
    // The outline in the view's (y-up) coordinates, built with this inset from the bounds.
    QPainterPath bubblePath(double inset) const;
    // The arrow's tip for that inset.
    ui::Point arrowTip(double inset) const;

    void drawRect(const ui::Rect& dirtyRect) override;
    // Its controller hears of every layout pass.
    std::function<void()> onLayout;
    void layout() override
    {
        View::layout();
        if (onLayout)
            onLayout();
    }

private:
    template <typename T>
    void change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        setNeedsDisplay();
    }

    ZTHintArrowDirection m_arrowDirection = ZTHintArrowDirection::left;
    ui::EdgeInsets m_rectInset;
    double m_cornerRadius = 0;
    double m_borderWidth = 0;
    double m_arrowHeight = 0;
    double m_arrowWidth = 0;
    double m_arrowShift = 0;
    ui::Color m_fillColor = ui::Color::clear();
    ui::Color m_strokeColor = ui::Color::clear();
    double m_arrowCornerRadius = 0;
    ZTHintCornerRadii m_customCornersRadius;
};

} // namespace windows
