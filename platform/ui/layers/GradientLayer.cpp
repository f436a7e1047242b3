/*
 * Paints a gradient between two unit points of the bounds and routes edits of its colours, stops
 * and end points through change(), under the keys that Layer lists as implicitly animatable.
 * drawContent() works only from the properties it is handed, so the same code draws model values
 * and values in mid-animation.
 */
#include "platform/ui/layers/GradientLayer.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace ui {

QList<Color> GradientLayer::colors() const
{
    QList<Color> out;
    for (const QColor& c : modelProperties().colors)
        out.push_back(Color::fromQColor(c));
    return out;
}

void GradientLayer::setColors(const QList<Color>& colors)
{
    QList<QColor> qs;
    for (const Color& c : colors)
        qs.push_back(c.toQColor());
    change("colors", [&](LayerProperties& p) { p.colors = qs; });
}

void GradientLayer::setLocations(const QList<double>& locations)
{
    change("locations", [&](LayerProperties& p) { p.locations = locations; });
}

void GradientLayer::setStartPoint(Point pt)
{
    change("startPoint", [&](LayerProperties& p) { p.startPoint = pt; });
}

void GradientLayer::setEndPoint(Point pt)
{
    change("endPoint", [&](LayerProperties& p) { p.endPoint = pt; });
}

void GradientLayer::drawContent(QPainter& painter, const LayerProperties& p) const
{
    const int n = int(p.colors.size());
    // Needed before front() and back() below, which are undefined on an empty vector.
    if (n == 0)
        return;
    const QRectF b = p.bounds.toQt();
    QPointF start(b.x() + p.startPoint.x * b.width(), b.y() + p.startPoint.y * b.height());
    QPointF end(b.x() + p.endPoint.x * b.width(), b.y() + p.endPoint.y * b.height());

    std::vector<std::pair<double, QColor>> stops;
    for (int i = 0; i < n; ++i) {
        // Colours beyond the end of the locations fall back to their even place: three colours
        // with locations {0.2} sit at 0.2, 0.5 and 1. The single-colour case avoids dividing by
        // zero.
        double loc = i < p.locations.size() ? p.locations[i] : (n == 1 ? 0.0 : double(i) / (n - 1));
        stops.emplace_back(loc, p.colors[i]);
    }
    // Makes front() and back() the outermost stops, which the range below relies on.
    std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& c) { return a.first < c.first; });
    // Qt wants stops in 0…1: move the ends of the line out to the outermost locations.
    double lo = std::min(0.0, stops.front().first), hi = std::max(1.0, stops.back().first);
    QPointF dir = end - start;
    QPointF s2 = start + dir * lo, e2 = start + dir * hi;
    QLinearGradient g(s2, e2);
    g.setSpread(QGradient::PadSpread);
    // At least 1, since lo is at most 0 and hi at least 1. With stops at -0.5 and 1 the span is
    // 1.5, and a stop at 0 moves to 1/3 of the lengthened line, the same spot on screen.
    const double span = hi - lo;
    for (const auto& [loc, color] : stops)
        g.setColorAt(span > 0 ? (loc - lo) / span : 0.0, color);
    // Without two distinct points there is no direction to spread along, so the last stop's colour
    // fills everything.
    if (n == 1 || start == end) {
        painter.fillRect(b, stops.back().second);
        return;
    }
    // Limited to half the shorter side: a radius of 15 on 40 by 20 bounds becomes 10.
    double r = std::min({p.cornerRadius, b.width() / 2, b.height() / 2});
    if (r > 0) {
        QPainterPath clip;
        clip.addRoundedRect(b, r, r);
        painter.fillPath(clip, g);
    } else {
        painter.fillRect(b, g);
    }
}

} // namespace ui
