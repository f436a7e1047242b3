/*
 * Builds vector paths on top of QPainterPath and keeps the winding rule and stroke settings beside
 * the geometry. Factory functions and append calls add shapes, and the drawing calls hand the
 * finished path to a GraphicsContext. The winding rule is not written into the stored path but
 * applied by cgPath(), so code that depends on the rule has to go through that function.
 * Rectangles are standardized before use, which lets callers pass negative sizes.
 */
#include "platform/ui/drawing/BezierPath.h"

#include <QPainterPathStroker>
#include <QtMath>

#include <algorithm>
#include <cmath>

#include "platform/ui/drawing/GraphicsContext.h"

namespace ui {

BezierPath BezierPath::rect(const Rect& r)
{
    BezierPath p;
    p.appendRect(r);
    return p;
}

BezierPath BezierPath::oval(const Rect& r)
{
    BezierPath p;
    p.appendOval(r);
    return p;
}

BezierPath BezierPath::roundedRect(const Rect& r, double xRadius, double yRadius)
{
    const Rect s = r.standardized();
    // NaN is replaced first because std::clamp would pass it through. Each axis is limited on its
    // own: a 100 by 20 rectangle with both radii 30 gets 30 across and 10 down.
    const double rx = std::clamp(std::isnan(xRadius) ? 0.0 : xRadius, 0.0, s.size.width / 2);
    const double ry = std::clamp(std::isnan(yRadius) ? 0.0 : yRadius, 0.0, s.size.height / 2);
    BezierPath p;
    if (s.isEmpty())
        return p;
    // A corner needs both radii to be round, so one zero radius gives a plain rectangle.
    if (rx <= 0 || ry <= 0)
        p.m_path.addRect(s.toQt());
    else
        p.m_path.addRoundedRect(s.toQt(), rx, ry);
    return p;
}

BezierPath BezierPath::roundedRectWithCorners(const Rect& r, double radius, unsigned corners)
{
    const Rect s = r.standardized();
    BezierPath p;
    if (s.isEmpty())
        return p;
    // One radius serves both axes here, so half the shorter side is the limit and neighbouring
    // corners cannot overlap: 100 by 20 with radius 30 gives 10.
    const double rad = std::clamp(std::isnan(radius) ? 0.0 : radius, 0.0, std::min(s.size.width, s.size.height) / 2);
    auto radiusAt = [&](unsigned corner) { return (corners & corner) ? rad : 0.0; };
    const double x0 = s.minX(), x1 = s.maxX(), y0 = s.minY(), y1 = s.maxY();
    // The usual factor for approximating a quarter circle with one cubic curve. With radius 10,
    // each control point lies about 5.52 from its end of the curve, towards the corner.
    const double k = 0.5522847498;
    // Goes round minX,minY → maxX,minY → maxX,maxY → minX,maxY.
    double r00 = radiusAt(CornerMinXMinY), r10 = radiusAt(CornerMaxXMinY);
    double r11 = radiusAt(CornerMaxXMaxY), r01 = radiusAt(CornerMinXMaxY);
    QPainterPath& q = p.m_path;
    q.moveTo(x0 + r00, y0);
    q.lineTo(x1 - r10, y0);
    if (r10 > 0)
        q.cubicTo(x1 - r10 + r10 * k, y0, x1, y0 + r10 - r10 * k, x1, y0 + r10);
    q.lineTo(x1, y1 - r11);
    if (r11 > 0)
        q.cubicTo(x1, y1 - r11 + r11 * k, x1 - r11 + r11 * k, y1, x1 - r11, y1);
    q.lineTo(x0 + r01, y1);
    if (r01 > 0)
        q.cubicTo(x0 + r01 - r01 * k, y1, x0, y1 - r01 + r01 * k, x0, y1 - r01);
    q.lineTo(x0, y0 + r00);
    if (r00 > 0)
        q.cubicTo(x0, y0 + r00 - r00 * k, x0 + r00 - r00 * k, y0, x0 + r00, y0);
    q.closeSubpath();
    return p;
}

void BezierPath::moveTo(Point p)
{
    m_path.moveTo(sanitized(p.x), sanitized(p.y));
}

void BezierPath::lineTo(Point p)
{
    m_path.lineTo(sanitized(p.x), sanitized(p.y));
}

void BezierPath::curveTo(Point end, Point c1, Point c2)
{
    // The end point comes first in this interface but last in Qt's, so the arguments are
    // reordered.
    m_path.cubicTo(c1.toQt(), c2.toQt(), end.toQt());
}

void BezierPath::quadCurveTo(Point end, Point c)
{
    m_path.quadTo(c.toQt(), end.toQt());
}

void BezierPath::arc(Point center, double radius, double startAngle, double endAngle, bool clockwise)
{
    // Written as a negated test so that NaN is turned away along with zero and negative radii.
    if (!(radius > 0))
        return;
    // Angles run counter-clockwise in a y-up space; QPainterPath's run the other way in its y-down space,
    // so in our space they agree once y is mirrored: use the negated sweep in y-down terms.
    double sweep = endAngle - startAngle;
    // Whole turns are added until the sweep matches the requested direction. From 350 to 10
    // degrees the difference is -340, which becomes 20; clockwise from 10 to 350 it goes from 340
    // to -20.
    if (!clockwise && sweep < 0)
        sweep += 360 * std::ceil(-sweep / 360);
    if (clockwise && sweep > 0)
        sweep -= 360 * std::ceil(sweep / 360);
    const QRectF box(center.x - radius, center.y - radius, 2 * radius, 2 * radius);
    const QPointF start(center.x + radius * std::cos(qDegreesToRadians(startAngle)),
        center.y + radius * std::sin(qDegreesToRadians(startAngle)));
    // An empty path starts at the arc itself, since a line would otherwise run in from the origin.
    // A path with content is joined to the arc by a straight line.
    if (m_path.elementCount() == 0)
        m_path.moveTo(start);
    else
        m_path.lineTo(start);
    // arcTo measures angles with y pointing up on a y-down device, that is with y mirrored here.
    m_path.arcTo(box, -startAngle, -sweep);
}

void BezierPath::closePath()
{
    m_path.closeSubpath();
}

void BezierPath::appendPath(const BezierPath& other)
{
    // Only the geometry is taken over; this path keeps its own winding rule, line width, cap and
    // join.
    m_path.addPath(other.m_path);
}

void BezierPath::appendRect(const Rect& r)
{
    m_path.addRect(r.standardized().toQt());
}

void BezierPath::appendOval(const Rect& r)
{
    m_path.addEllipse(r.standardized().toQt());
}

void BezierPath::removeAllPoints()
{
    m_path.clear();
}

BezierPath BezierPath::strokedPath() const
{
    QPainterPathStroker stroker;
    stroker.setWidth(m_lineWidth);
    stroker.setCapStyle(m_cap == LineCapStyle::Round ? Qt::RoundCap
            : m_cap == LineCapStyle::Square          ? Qt::SquareCap
                                                     : Qt::FlatCap);
    stroker.setJoinStyle(m_join == LineJoinStyle::Round ? Qt::RoundJoin
            : m_join == LineJoinStyle::Bevel            ? Qt::BevelJoin
                                                        : Qt::MiterJoin);
    QPainterPath outline = stroker.createStroke(m_path);
    // A stroke outline can overlap itself. With the non-zero rule the overlaps stay filled, and
    // the result's default winding rule makes cgPath() keep it so, whatever rule the source path
    // has.
    outline.setFillRule(Qt::WindingFill);
    BezierPath result(outline);
    result.m_lineWidth = m_lineWidth;
    return result;
}

BezierPath BezierPath::reversed() const
{
    // Copying the whole object first keeps the stroke settings and winding rule; only the
    // direction of the geometry changes.
    BezierPath p = *this;
    p.m_path = m_path.toReversed();
    return p;
}

void BezierPath::transform(const QTransform& t)
{
    // Maps the points only, so a scaling transform leaves the line width as it is.
    m_path = t.map(m_path);
}

Rect BezierPath::bounds() const
{
    // Covers the geometry without the stroke; for the painted extent of a stroke, take the bounds
    // of strokedPath().
    return Rect::fromQt(m_path.boundingRect());
}

bool BezierPath::containsPoint(Point p) const
{
    // Goes through cgPath() so the winding rule counts. A point inside two nested rectangles drawn
    // in the same direction is inside under NonZero but outside under EvenOdd.
    return cgPath().contains(p.toQt());
}

void BezierPath::setWindingRule(WindingRule rule)
{
    m_winding = rule;
}

QPainterPath BezierPath::cgPath() const
{
    QPainterPath p = m_path;
    p.setFillRule(m_winding == WindingRule::EvenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    return p;
}

void BezierPath::fill() const
{
    if (auto* c = GraphicsContext::current())
        fill(*c);
}

void BezierPath::stroke() const
{
    if (auto* c = GraphicsContext::current())
        stroke(*c);
}

void BezierPath::addClip() const
{
    if (auto* c = GraphicsContext::current())
        addClip(*c);
}

void BezierPath::fill(GraphicsContext& context) const
{
    context.fillPath(*this);
}

void BezierPath::stroke(GraphicsContext& context) const
{
    // Passes the whole object, because a bare QPainterPath carries no width, cap or join.
    context.strokePath(*this);
}

void BezierPath::addClip(GraphicsContext& context) const
{
    context.clipToPath(*this);
}

} // namespace ui
