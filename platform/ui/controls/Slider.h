#pragma once

#include "platform/ui/controls/Control.h"

namespace ui {

enum class TickMarkPosition { Below, Above, Leading, Trailing };

// A horizontal or vertical slider between minValue and maxValue, with optional tick marks.
// A continuous slider sends its action while dragging, others on release.
class Slider : public Control {
    Q_OBJECT
public:
    explicit Slider(const Rect& frame = Rect(0, 0, 160, 24));
    ~Slider() override;

    static Slider* sliderWithValue(double value, double minValue, double maxValue, Action action);

    double minValue() const { return m_min; }
    void setMinValue(double v);
    double maxValue() const { return m_max; }
    void setMaxValue(double v);
    double doubleValue() const override { return m_valueD; }
    void setDoubleValue(double value) override;
    QString stringValue() const override { return QString::number(m_valueD); }
    void setStringValue(const QString& value) override { setDoubleValue(value.toDouble()); }

    bool isVertical() const { return m_vertical; }
    void setVertical(bool on)
    {
        m_vertical = on;
        setNeedsDisplay();
    }
    int numberOfTickMarks() const { return m_ticks; }
    void setNumberOfTickMarks(int count);
    bool allowsTickMarkValuesOnly() const { return m_ticksOnly; }
    void setAllowsTickMarkValuesOnly(bool on);
    TickMarkPosition tickMarkPosition() const { return m_tickPosition; }
    void setTickMarkPosition(TickMarkPosition p)
    {
        m_tickPosition = p;
        setNeedsDisplay();
    }
    double tickMarkValueAtIndex(int index) const;
    double closestTickMarkValueToValue(double value) const;
    // The knob's width along the track; subclasses with a knob picture of their own answer its width.
    virtual double knobThickness() const { return 16; }

    // The value under a point of the slider (y up).
    double valueAtPoint(Point point) const;
    Rect knobRect() const;
    Rect trackRect() const;

    void drawRect(const Rect& dirtyRect) override;
    void mouseDown(const Event& event) override;
    void mouseDragged(const Event& event) override;
    void mouseUp(const Event& event) override;
    // Arrows step the value (a tick with tick values only, else a twentieth of the range), Page
    // Up and Page Down a tenth of it or a tick, Home and End go to the ends; each sends the action.
    void keyDown(const Event& event) override;

    // A slider reads as one element: its value in its range, which a screen reader may set.
    bool isAccessibilityElement() const override { return explicitElementFlag().value_or(true); }
    AccessibilityRole accessibilityRole() const override;
    QVariant accessibilityValue() const override;
    QVariant accessibilityMinValue() const override { return std::min(m_min, m_max); }
    QVariant accessibilityMaxValue() const override { return std::max(m_min, m_max); }
    bool accessibilitySetValue(const QVariant& value) override;
    bool isAccessibilityEnabled() const override { return View::isAccessibilityEnabled() && isEnabled(); }
    std::optional<std::vector<AccessibilityElement*>> accessibilityChildren() const override;
    double focusRingCornerRadius() const override { return 6; }

private:
    double constrained(double v) const;
    // Moves to the value as the user does: redraws, tells the screen reader, sends the action.
    void userSetValue(double value);
    void trackTo(const Event& event);

    double m_min = 0;
    double m_max = 1;
    double m_valueD = 0;
    bool m_vertical = false;
    int m_ticks = 0;
    bool m_ticksOnly = false;
    TickMarkPosition m_tickPosition = TickMarkPosition::Below;
    bool m_tracking = false;
};

} // namespace ui
