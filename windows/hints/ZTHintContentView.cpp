/*
 * Builds and paints the bubble's outline as a single closed path, in y-up coordinates. bubblePath
 * walks counter-clockwise from the bottom right corner, adds each corner with appendArc, and
 * breaks the one side that carries the arrow to run out to arrowTip and back. drawRect uses that
 * path twice, once for the fill and once, further in, for the border. Arrow width is measured
 * horizontally and arrow height vertically whatever the direction, so their roles as depth and
 * base change with the side.
 */
#include "windows/hints/ZTHintContentView.h"

#include "platform/ui/drawing/GraphicsContext.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace windows {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Appends an arc counter-clockwise in y-up space, as cubic pieces of at most 90°.
void appendArc(QPainterPath& path, QPointF center, double r, double fromDeg, double toDeg)
{
    // With a zero radius the centre is the corner itself, so a line to it gives a square corner.
    if (r <= 0) {
        path.lineTo(center);
        return;
    }
    const double a0 = fromDeg * kPi / 180, a1 = toDeg * kPi / 180;
    // The small subtraction stops rounding noise from splitting an exact 90° arc into two pieces.
    const int pieces = std::max(1, int(std::ceil(std::abs(a1 - a0) / (kPi / 2) - 1e-9)));
    const double step = (a1 - a0) / pieces;
    // Length of the control handles relative to the radius; for a 90° piece it is 4/3 *
    // tan(22.5°), about 0.552.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    const auto at = [&](double a) { return QPointF(center.x() + r * std::cos(a), center.y() + r * std::sin(a)); };
    path.lineTo(at(a0));
    for (int i = 0; i < pieces; ++i) {
        const double s = a0 + i * step, e = s + step;
        const QPointF p0 = at(s), p3 = at(e);
        // The handles lie along the tangents, forward from the start and backward from the end, so
        // neighbouring pieces join without a kink.
        const QPointF c1(p0.x() - k * r * std::sin(s), p0.y() + k * r * std::cos(s));
        const QPointF c2(p3.x() + k * r * std::sin(e), p3.y() - k * r * std::cos(e));
        path.cubicTo(c1, c2, p3);
    }
}

// The line to the tip, rounded by an arc of radius r tangent to both legs.
void appendRoundedTip(QPainterPath& path, QPointF from, QPointF tip, QPointF to, double r)
{
    const QPointF u = from - tip, v = to - tip;
    const double lu = std::hypot(u.x(), u.y()), lv = std::hypot(v.x(), v.y());
    if (r <= 0 || lu <= 0 || lv <= 0) {
        path.lineTo(tip);
        return;
    }
    const QPointF nu = u / lu, nv = v / lv;
    const double cosA = std::clamp(nu.x() * nv.x() + nu.y() * nv.y(), -1.0, 1.0);
    const double angle = std::acos(cosA);
    // Legs that fold together or form a straight line have no usable rounding, and a zero angle
    // would divide by zero below.
    if (angle <= 1e-6 || angle >= kPi - 1e-6) {
        path.lineTo(tip);
        return;
    }
    // Distance from the tip to where the rounding starts. Legs at 90° with radius 4 give 4 /
    // tan(45°) = 4; the cap keeps the start on the leg when the radius is too large.
    const double d = std::min({r / std::tan(angle / 2), lu, lv});
    const QPointF t1 = tip + nu * d, t2 = tip + nv * d;
    path.lineTo(t1);
    // A quadratic through the corner is a close fit for the small tip arc.
    path.quadTo(tip, t2);
}

} // namespace

// A custom entry wins even when it is 0, which makes that corner square.
double ZTHintContentView::radius(ZTHintCorner corner) const
{
    auto it = m_customCornersRadius.find(corner);
    return it == m_customCornersRadius.end() ? m_cornerRadius : it->second;
}

// Uses the same inset rectangle as bubblePath, so both must change together. With inset 0, a 60 by
// 40 view and a left arrow 10 wide, the body starts at x = 10 and the tip is at (0, 20 + shift).
ui::Point ZTHintContentView::arrowTip(double i) const
{
    const ui::Size s = bounds().size;
    const double aW = m_arrowWidth, aH = m_arrowHeight;
    const double minX = i + (m_arrowDirection == ZTHintArrowDirection::left ? aW : 0);
    const double right = s.width - i - (m_arrowDirection == ZTHintArrowDirection::right ? aW : 0);
    const double minY = i + (m_arrowDirection == ZTHintArrowDirection::bottom ? aH : 0);
    const double maxY = s.height - i - (m_arrowDirection == ZTHintArrowDirection::top ? aH : 0);
    switch (m_arrowDirection) {
    case ZTHintArrowDirection::left:
        return ui::Point(minX - aW, (maxY - minY) / 2 + m_arrowShift);
    case ZTHintArrowDirection::right:
        return ui::Point(right + aW, (maxY - minY) / 2 + m_arrowShift);
    case ZTHintArrowDirection::top:
        return ui::Point((right - minX) / 2 + m_arrowShift, maxY + aH);
    case ZTHintArrowDirection::bottom:
        return ui::Point((right - minX) / 2 + m_arrowShift, minY - aH);
    }
    return ui::Point();
}

QPainterPath ZTHintContentView::bubblePath(double i) const
{
    const ui::Size s = bounds().size;
    const ZTHintArrowDirection d = m_arrowDirection;
    const double aW = m_arrowWidth, aH = m_arrowHeight, sh = m_arrowShift;
    const double minX = i + (d == ZTHintArrowDirection::left ? aW : 0);
    const double right = s.width - i - (d == ZTHintArrowDirection::right ? aW : 0);
    const double minY = i + (d == ZTHintArrowDirection::bottom ? aH : 0);
    const double maxY = s.height - i - (d == ZTHintArrowDirection::top ? aH : 0);
    const double rBR = radius(ZTHintCorner::bottomRight), rTR = radius(ZTHintCorner::topRight);
    const double rTL = radius(ZTHintCorner::topLeft), rBL = radius(ZTHintCorner::bottomLeft);
    // The middle of a side is measured from the view's origin in both passes.
    const double mV = (maxY - minY) / 2, mH = (right - minX) / 2;
    const QPointF tip(arrowTip(i).x, arrowTip(i).y);

    QPainterPath path;
    path.moveTo(right - rBR, minY);
    appendArc(path, QPointF(right - rBR, minY + rBR), rBR, 270, 360);
    if (d == ZTHintArrowDirection::right) {
        // For a side arrow the height is the base along the edge and the width is the depth. Here
        // and in the other cases, a comes before b in the direction of travel; exchanging them
        // would make the outline cross itself.
        const QPointF a(right, mV - aH / 2 + sh), b(right, mV + aH / 2 + sh);
        path.lineTo(a);
        appendRoundedTip(path, a, tip, b, m_arrowCornerRadius);
        path.lineTo(b);
    }
    path.lineTo(right, maxY - rTR);
    appendArc(path, QPointF(right - rTR, maxY - rTR), rTR, 0, 90);
    if (d == ZTHintArrowDirection::top) {
        const QPointF a(mH + aW / 2 + sh, maxY), b(mH - aW / 2 + sh, maxY);
        path.lineTo(a);
        appendRoundedTip(path, a, tip, b, m_arrowCornerRadius);
        path.lineTo(b);
    }
    path.lineTo(minX + rTL, maxY);
    appendArc(path, QPointF(minX + rTL, maxY - rTL), rTL, 90, 180);
    if (d == ZTHintArrowDirection::left) {
        const QPointF a(minX, mV + aH / 2 + sh), b(minX, mV - aH / 2 + sh);
        path.lineTo(a);
        appendRoundedTip(path, a, tip, b, m_arrowCornerRadius);
        path.lineTo(b);
    }
    path.lineTo(minX, minY + rBL);
    appendArc(path, QPointF(minX + rBL, minY + rBL), rBL, 180, 270);
    if (d == ZTHintArrowDirection::bottom) {
        const QPointF a(mH - aW / 2 + sh, minY), b(mH + aW / 2 + sh, minY);
        path.lineTo(a);
        appendRoundedTip(path, a, tip, b, m_arrowCornerRadius);
        path.lineTo(b);
    }
    path.lineTo(right - rBR, minY);
    path.closeSubpath();
    return path;
}

void ZTHintContentView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // The border is centred on its path, so the path moves in by half the width: a border of 2
    // runs 1 inside the edge and covers the outer 2 of the body's straight sides.
    context->fillPath(bubblePath(0), m_fillColor.resolved());
    if (m_borderWidth > 0)
        context->strokePath(bubblePath(m_borderWidth / 2), m_strokeColor.resolved(), m_borderWidth);
}

} // namespace windows
