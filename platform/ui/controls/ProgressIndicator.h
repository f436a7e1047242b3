/*
 * Declares the progress control and keeps its settings in plain members that the inline setters
 * change. A setter that alters the picture asks for a redraw, directly or through
 * setDoubleValue(). Both range setters pass the current value through setDoubleValue() again, so
 * the value stays inside the range whichever end moves.
 */
#pragma once

#include "platform/ui/views/View.h"

class QTimer;

namespace ui {

enum class ProgressIndicatorStyle { Bar, Spinning };

// A bar (determinate or not) or a spinner. It animates only between start and stopAnimation.
class ProgressIndicator : public View {
    Q_OBJECT
public:
    explicit ProgressIndicator(const Rect& frame = Rect(0, 0, 160, 12));
    ~ProgressIndicator() override;

    ProgressIndicatorStyle style() const { return m_style; }
    void setStyle(ProgressIndicatorStyle style)
    {
        m_style = style;
        setNeedsDisplay();
    }
    bool isIndeterminate() const { return m_indeterminate; }
    void setIndeterminate(bool on)
    {
        m_indeterminate = on;
        setNeedsDisplay();
    }
    double minValue() const { return m_min; }
    void setMinValue(double v)
    {
        m_min = v;
        // Clamps the old value to the new range and redraws.
        setDoubleValue(m_value);
    }
    double maxValue() const { return m_max; }
    void setMaxValue(double v)
    {
        m_max = v;
        // With value 80, a new maximum of 50 pulls the value down to 50; raising the maximum later
        // does not bring 80 back.
        setDoubleValue(m_value);
    }
    double doubleValue() const { return m_value; }
    void setDoubleValue(double v);
    // Steps past either end stop there, as setDoubleValue() clamps.
    void incrementBy(double delta) { setDoubleValue(m_value + delta); }
    bool isDisplayedWhenStopped() const { return m_displayedWhenStopped; }
    void setDisplayedWhenStopped(bool on)
    {
        m_displayedWhenStopped = on;
        setNeedsDisplay();
    }

    void startAnimation(QObject* sender = nullptr);
    void stopAnimation(QObject* sender = nullptr);
    bool isAnimating() const;
    // Animation phase 0…1 (advanced by the animation timer).
    double phase() const { return m_phase; }

    void drawRect(const Rect& dirtyRect) override;

private:
    ProgressIndicatorStyle m_style = ProgressIndicatorStyle::Bar;
    // While this is set, a bar ignores the value and shows the sliding piece.
    bool m_indeterminate = true;
    double m_min = 0;
    double m_max = 100;
    double m_value = 0;
    bool m_displayedWhenStopped = true;
    // Kept in [0, 1); used by the spinner and the indeterminate bar.
    double m_phase = 0;
    // A QObject child of the indicator, deleted along with it.
    QTimer* m_timer;
};

} // namespace ui
