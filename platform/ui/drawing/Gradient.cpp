/*
 * Paints linear and radial gradients through Qt brushes. The make() functions are the way to get a
 * gradient, and they guarantee at least two colours and one location within 0…1 per colour, which
 * the drawing code relies on without checking. Linear drawing in a rectangle goes through the path
 * version, which clips to the shape, works out the end points and lets drawFromPoint() flood the
 * clip.
 */
#include "platform/ui/drawing/Gradient.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

#include "platform/ui/drawing/GraphicsContext.h"

namespace ui {

namespace {

void setStops(QGradient& gradient, const std::vector<Color>& colors, const std::vector<double>& locations)
{
    gradient.setSpread(QGradient::PadSpread);
    for (std::size_t i = 0; i < colors.size(); ++i)
        gradient.setColorAt(locations[i], colors[i].toQColor());
}

// The whole clip, as the platform extends a gradient before and after its ends.
QRectF paintedArea(const QPainter& p)
{
    // Without a clip the device viewport is mapped back through the inverse transform, because
    // fills are given in the current space.
    return p.hasClipping() ? p.clipBoundingRect() : p.worldTransform().inverted().mapRect(QRectF(p.viewport()));
}

} // namespace

std::optional<Gradient> Gradient::make(std::vector<Color> colors)
{
    // Spaces the stops evenly: five colours land on 0, 0.25, 0.5, 0.75 and 1. The check for two
    // colours also keeps n - 1 from being zero.
    const std::size_t n = colors.size();
    if (n < 2)
        return std::nullopt;
    std::vector<double> locations(n);
    for (std::size_t i = 0; i < n; ++i)
        locations[i] = double(i) / double(n - 1);
    return make(std::move(colors), std::move(locations));
}

std::optional<Gradient> Gradient::make(std::vector<Color> colors, std::vector<double> locations)
{
    if (colors.size() < 2)
        return std::nullopt;
    // Locations that do not match the colours are dropped in favour of even spacing. That overload
    // calls back with equal counts, so the recursion ends there.
    if (locations.size() != colors.size())
        return make(std::move(colors));
    Gradient g;
    g.m_colors = std::move(colors);
    g.m_locations = std::move(locations);
    // Qt ignores a stop outside 0…1, so out-of-range values are pulled to the nearest end and NaN
    // or infinity becomes 0.
    for (double& l : g.m_locations)
        l = std::isfinite(l) ? std::clamp(l, 0.0, 1.0) : 0.0;
    return g;
}

// For a 200 by 100 rectangle at the origin and 45 degrees, half is about 106, which moves each end
// 75 along both axes from the centre (100, 50): from (25, -25) to (175, 125). The ends may thus
// lie outside the rectangle.
std::pair<Point, Point> Gradient::endPoints(const Rect& rect, double angle)
{
    const Rect r = rect.standardized();
    const double a = qDegreesToRadians(sanitized(angle));
    const double dx = std::cos(a), dy = std::sin(a);
    // Half the length of the rect's projection on the direction: the far corners' perpendiculars.
    const double half = (std::abs(r.size.width * dx) + std::abs(r.size.height * dy)) / 2;
    const Point c = r.center();
    return {Point(c.x - dx * half, c.y - dy * half), Point(c.x + dx * half, c.y + dy * half)};
}

void Gradient::drawFromPoint(GraphicsContext& context, Point start, Point end) const
{
    QLinearGradient g(start.toQt(), end.toQt());
    setStops(g, m_colors, m_locations);
    QPainter& p = context.painter();
    p.fillRect(paintedArea(p), QBrush(g));
}

void Gradient::drawInRect(GraphicsContext& context, const Rect& rect, double angle) const
{
    drawInBezierPath(context, BezierPath::rect(rect), angle);
}

void Gradient::drawInBezierPath(GraphicsContext& context, const BezierPath& path, double angle) const
{
    const Rect r = path.bounds();
    // An empty rect would put both ends on one point.
    if (r.isEmpty())
        return;
    auto [start, end] = endPoints(r, angle);
    // The clip confines drawFromPoint(), which fills as far as the clip reaches. The early return
    // above comes before the save, so saves and restores stay paired.
    context.saveGraphicsState();
    context.clipToPath(path);
    drawFromPoint(context, start, end);
    context.restoreGraphicsState();
}

void Gradient::drawInRect(const Rect& rect, double angle) const
{
    if (auto* c = GraphicsContext::current())
        drawInRect(*c, rect, angle);
}

void Gradient::drawRadial(GraphicsContext& context, Point startCenter, double startRadius, Point endCenter,
    double endRadius, unsigned options) const
{
    startRadius = std::max(0.0, sanitized(startRadius));
    endRadius = std::max(0.0, sanitized(endRadius));
    if (endRadius <= 0 && startRadius <= 0)
        return;
    // Qt's extended radial gradient: the centre circle is the end, the focal circle the start.
    QRadialGradient g(endCenter.toQt(), endRadius, startCenter.toQt(), startRadius);
    setStops(g, m_colors, m_locations);
    QPainter& p = context.painter();
    const QRectF area = paintedArea(p);
    QPainterPath shape;
    if (options & GradientDrawsAfterEndingLocation) {
        shape.addRect(area);
    } else {
        shape.addEllipse(endCenter.toQt(), endRadius, endRadius);
    }
    // Cuts the start circle out of the shape. With a shared centre, radii 10 and 50 and no
    // options, this leaves the ring between 10 and 50.
    if (!(options & GradientDrawsBeforeStartingLocation) && startRadius > 0) {
        QPainterPath inner;
        inner.addEllipse(startCenter.toQt(), startRadius, startRadius);
        shape = shape.subtracted(inner);
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(g));
    p.drawPath(shape);
    p.restore();
}

} // namespace ui
