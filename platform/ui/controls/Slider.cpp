/*
 * Maps a value in a range to a knob on a track and back, and draws both. Values set by code,
 * mouse, keyboard or accessibility pass through setDoubleValue() and constrained(), which clamp
 * them and snap them to ticks if asked. Setting a value from code sends no action; trackTo(),
 * mouseUp() and userSetValue() send it for the user. The range may run backwards, with the minimum
 * above the maximum, and the geometry and the keys still work.
 */
#include "platform/ui/controls/Slider.h"

#include "platform/ui/accessibility/Accessibility.h"
#include "platform/ui/drawing/GraphicsContext.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace ui {

Slider::Slider(const Rect& frame) : Control(frame) {}
Slider::~Slider() = default;

Slider* Slider::sliderWithValue(double value, double minValue, double maxValue, Action action)
{
    auto* s = new Slider;
    // The range has to be set before the value: with the default range of 0 to 1, a value of 50
    // would be cut to 1.
    s->setMinValue(minValue);
    s->setMaxValue(maxValue);
    s->setDoubleValue(value);
    s->setAction(std::move(action));
    return s;
}

void Slider::setMinValue(double v)
{
    m_min = v;
    m_valueD = constrained(m_valueD);
    setNeedsDisplay();
}

void Slider::setMaxValue(double v)
{
    m_max = v;
    m_valueD = constrained(m_valueD);
    setNeedsDisplay();
}

double Slider::constrained(double v) const
{
    // NaN would pass through std::clamp unchanged, so it is replaced first.
    if (!std::isfinite(v))
        v = m_min;
    const double lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    v = std::clamp(v, lo, hi);
    // Snapping follows clamping, so the tick search starts from a value inside the range.
    if (m_ticksOnly && m_ticks > 0)
        v = closestTickMarkValueToValue(v);
    return v;
}

void Slider::setDoubleValue(double value)
{
    m_valueD = constrained(value);
    setNeedsDisplay();
}

void Slider::setNumberOfTickMarks(int count)
{
    m_ticks = std::max(0, count);
    m_valueD = constrained(m_valueD);
    setNeedsDisplay();
}

void Slider::setAllowsTickMarkValuesOnly(bool on)
{
    m_ticksOnly = on;
    m_valueD = constrained(m_valueD);
}

double Slider::tickMarkValueAtIndex(int index) const
{
    if (m_ticks <= 1)
        return m_min;
    // Both ends carry a tick, so n ticks make n - 1 steps: 5 ticks on 0 to 100 stand at 0, 25, 50,
    // 75 and 100. An index outside the ticks is moved to the nearest end.
    return m_min + (m_max - m_min) * double(std::clamp(index, 0, m_ticks - 1)) / (m_ticks - 1);
}

double Slider::closestTickMarkValueToValue(double value) const
{
    // A single tick counts as the middle of the range, where drawRect() puts it. Without ticks the
    // value comes back unchanged.
    if (m_ticks <= 1 || m_max == m_min)
        return m_ticks == 1 ? (m_min + m_max) / 2 : value;
    const double step = (m_max - m_min) / (m_ticks - 1);
    // With 5 ticks on 0 to 100, 60 gives 60 / 25 = 2.4, so index 2 and value 50. In a reversed
    // range both the difference and the step are negative, so the index still comes out positive.
    const int index = int(std::lround((value - m_min) / step));
    return tickMarkValueAtIndex(index);
}

Rect Slider::trackRect() const
{
    const Rect b = bounds();
    // Half a knob is left free at each end, so the knob stays inside the bounds at the extremes. A
    // width of 160 with a knob of 16 leaves a track from 8 to 152.
    const double k = knobThickness() / 2;
    if (m_vertical)
        return Rect(b.midX() - 2, b.minY() + k, 4, std::max(0.0, b.height() - 2 * k));
    return Rect(b.minX() + k, b.midY() - 2, std::max(0.0, b.width() - 2 * k), 4);
}

Rect Slider::knobRect() const
{
    const Rect t = trackRect();
    const double span = m_max - m_min;
    // Share of the way from the minimum, also right for a reversed range. On a track from 8 to
    // 152, a share of 0.25 centres the knob at 8 + 36 = 44.
    const double f = span == 0 ? 0 : (m_valueD - m_min) / span;
    const double k = knobThickness();
    if (m_vertical)
        return Rect(t.midX() - k / 2, t.minY() + f * t.height() - k / 2, k, k);
    return Rect(t.minX() + f * t.width() - k / 2, t.midY() - k / 2, k, k);
}

// The inverse of knobRect(), without snapping: x = 44 on a track from 8 to 152 gives a quarter of
// the range. Points beyond the track count as its ends, and a track without length gives the
// minimum.
double Slider::valueAtPoint(Point p) const
{
    const Rect t = trackRect();
    double f = m_vertical ? (t.height() > 0 ? (p.y - t.minY()) / t.height() : 0)
                          : (t.width() > 0 ? (p.x - t.minX()) / t.width() : 0);
    f = std::clamp(f, 0.0, 1.0);
    return m_min + f * (m_max - m_min);
}

void Slider::trackTo(const Event& event)
{
    const double before = m_valueD;
    setDoubleValue(valueAtPoint(convertPointFromView(event.locationInWindow(), nullptr)));
    // Compares after constraining, so dragging between two ticks sends nothing until the value
    // jumps.
    if (isContinuous() && m_valueD != before)
        sendAction();
}

void Slider::mouseDown(const Event& event)
{
    if (!isEnabled())
        return;
    m_tracking = true;
    highlight(true);
    // The knob jumps to the pressed point at once, and a continuous slider may send its action
    // already here.
    trackTo(event);
}

void Slider::mouseDragged(const Event& event)
{
    if (m_tracking)
        trackTo(event);
}

void Slider::mouseUp(const Event& event)
{
    if (!m_tracking)
        return;
    // Cleared before the action goes out, so code run by the action finds the drag finished.
    m_tracking = false;
    highlight(false);
    trackTo(event);
    // Sent on release even if the value ended where it began. A continuous slider has already sent
    // its changes from trackTo().
    if (!isContinuous())
        sendAction();
}

void Slider::userSetValue(double value)
{
    const double before = m_valueD;
    setDoubleValue(value);
    // Compares the constrained result: an arrow key at the end of the range changes nothing, so it
    // neither notifies nor sends.
    if (m_valueD == before)
        return;
    Accessibility::post(this, Accessibility::Notification::ValueChanged);
    sendAction();
}

void Slider::keyDown(const Event& event)
{
    const double range = std::abs(m_max - m_min);
    const double tick = m_ticks >= 2 ? range / (m_ticks - 1) : 0;
    // On 0 to 100 without ticks an arrow moves 5 and a page 10. With 5 ticks a page moves 25,
    // while an arrow still moves 5 unless tick values only are allowed, when it moves 25 as well.
    const double step = m_ticksOnly && tick > 0 ? tick : range / 20;
    const double page = tick > 0 ? std::max(tick, step) : range / 10;
    // In a reversed range the right and up arrows lower the value, so the knob still moves right
    // or up.
    const double sign = m_max >= m_min ? 1 : -1;
    const unsigned held = event.modifierFlags() & (ModifierShift | ModifierControl | ModifierOption | ModifierCommand);
    // Key presses with a modifier, on a disabled slider or with an empty range go to the base
    // class instead of being swallowed.
    if (!isEnabled() || held || range <= 0) {
        Control::keyDown(event);
        return;
    }
    switch (event.keyCode()) {
    case keycode::LeftArrow:
    case keycode::DownArrow:
        userSetValue(m_valueD - sign * step);
        return;
    case keycode::RightArrow:
    case keycode::UpArrow:
        userSetValue(m_valueD + sign * step);
        return;
    case keycode::PageDown:
        userSetValue(m_valueD - sign * page);
        return;
    case keycode::PageUp:
        userSetValue(m_valueD + sign * page);
        return;
    case keycode::Home:
        userSetValue(m_min);
        return;
    case keycode::End:
        userSetValue(m_max);
        return;
    default:
        Control::keyDown(event);
    }
}

AccessibilityRole Slider::accessibilityRole() const
{
    const AccessibilityRole role = View::accessibilityRole();
    // A role set on the view wins over the default.
    return role != AccessibilityRole::Unknown ? role : AccessibilityRole::Slider;
}

QVariant Slider::accessibilityValue() const
{
    const QVariant value = View::accessibilityValue();
    return value.isValid() ? value : QVariant(m_valueD);
}

bool Slider::accessibilitySetValue(const QVariant& value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok || !isEnabled())
        return false;
    // Takes the same path as the keys, so the value is clamped and the action sent. True means the
    // request was accepted, even if the value was limited or did not change.
    userSetValue(v);
    return true;
}

std::optional<std::vector<AccessibilityElement*>> Slider::accessibilityChildren() const
{
    if (auto custom = View::accessibilityChildren())
        return custom;
    // An empty list, as the track and the knob are no elements of their own.
    return std::vector<AccessibilityElement*>{};
}

void Slider::drawRect(const Rect&)
{
    GraphicsContext* context = GraphicsContext::current();
    if (!context)
        return;
    const Rect t = trackRect();
    QPainterPath track;
    track.addRoundedRect(t.toQt(), 2, 2);
    context->fillPath(track, Color::controlColor());
    QPainterPath filled;
    const Rect k = knobRect();
    // The fill starts at the minimum's end and stops under the knob's centre, so the knob covers
    // its edge.
    filled.addRoundedRect(m_vertical ? QRectF(t.minX(), t.minY(), t.width(), k.midY() - t.minY())
                                     : QRectF(t.minX(), t.minY(), k.midX() - t.minX(), t.height()),
        2, 2);
    context->fillPath(filled, isEnabled() ? Color::controlAccentColor() : Color::disabledControlTextColor());
    for (int i = 0; i < m_ticks; ++i) {
        // Same spacing as tickMarkValueAtIndex(), so the knob's centre lines up with the mark of a
        // snapped value.
        const double f = m_ticks == 1 ? 0.5 : double(i) / (m_ticks - 1);
        const Rect tick = m_vertical ? Rect(t.maxX() + 3, t.minY() + f * t.height() - 0.5, 4, 1)
                                     : Rect(t.minX() + f * t.width() - 0.5, t.minY() - 7, 1, 4);
        context->fillRect(tick, Color::tertiaryLabelColor());
    }
    QPainterPath knob;
    // Pulled in by half the stroke width, so the outline stays inside the knob's rect.
    knob.addEllipse(k.toQt().adjusted(0.5, 0.5, -0.5, -0.5));
    context->fillPath(knob, Color::white());
    context->strokePath(knob, Color::separatorColor(), 1);
}

} // namespace ui
