#pragma once

#include <QString>

namespace ui {

// A cubic Bézier easing curve from (0,0) to (1,1) through two control points; maps a fraction of
// an animation's duration to a fraction of its change. The y of a control point may leave 0…1
// (overshoot); x is clamped to 0…1 so the curve stays a function of time.
class TimingFunction {
public:
    enum class Name { Linear, EaseIn, EaseOut, EaseInEaseOut, Default };

    TimingFunction() = default; // linear
    TimingFunction(double c1x, double c1y, double c2x, double c2y);
    static TimingFunction named(Name name);
    static TimingFunction linear() { return named(Name::Linear); }
    static TimingFunction easeIn() { return named(Name::EaseIn); }
    static TimingFunction easeOut() { return named(Name::EaseOut); }
    static TimingFunction easeInEaseOut() { return named(Name::EaseInEaseOut); }
    static TimingFunction defaultFunction() { return named(Name::Default); }

    // Control point 0 is (0,0), 1 and 2 are the given ones, 3 is (1,1).
    void controlPoint(int index, double& x, double& y) const;
    bool isLinear() const { return m_c1x == m_c1y && m_c2x == m_c2y; }

    // The eased fraction for a time fraction in 0…1 (values outside are clamped).
    double valueAt(double t) const;

    friend bool operator==(const TimingFunction&, const TimingFunction&) = default;

private:
    double sampleX(double s) const;
    double sampleY(double s) const;
    double sampleDX(double s) const;

    double m_c1x = 0, m_c1y = 0, m_c2x = 1, m_c2y = 1;
};

} // namespace ui
