#pragma once

#include <QPainterPath>

#include "platform/ui/views/Geometry.h"

namespace ui {

class GraphicsContext;

enum class WindingRule { NonZero, EvenOdd };
enum class LineCapStyle { Butt, Round, Square };
enum class LineJoinStyle { Miter, Round, Bevel };

// Corners of a rectangle by their extremes, so they mean the same in y-up and flipped spaces.
enum RectCorner : unsigned {
    CornerMinXMinY = 1u << 0,
    CornerMaxXMinY = 1u << 1,
    CornerMinXMaxY = 1u << 2,
    CornerMaxXMaxY = 1u << 3,
    AllCorners = 0xFu,
};

// A path in the coordinates of the context it is drawn in, with its own stroke settings.
class BezierPath {
public:
    BezierPath() = default;
    explicit BezierPath(const QPainterPath& path) : m_path(path) {}

    static BezierPath rect(const Rect& r);
    static BezierPath oval(const Rect& r);
    // Radii are clamped to half the rectangle's size (so +∞ gives a capsule).
    static BezierPath roundedRect(const Rect& r, double xRadius, double yRadius);
    static BezierPath roundedRect(const Rect& r, double radius, RectCorner corners)
    {
        return roundedRectWithCorners(r, radius, unsigned(corners));
    }
    static BezierPath roundedRectWithCorners(const Rect& r, double radius, unsigned corners);

    void moveTo(Point p);
    void lineTo(Point p);
    void curveTo(Point end, Point control1, Point control2);
    void quadCurveTo(Point end, Point control);
    void arc(Point center, double radius, double startAngleDegrees, double endAngleDegrees, bool clockwise = false);
    void closePath();
    void appendPath(const BezierPath& other);
    void appendRect(const Rect& r);
    void appendOval(const Rect& r);
    void removeAllPoints();
    BezierPath reversed() const;
    void transform(const QTransform& t);

    bool isEmpty() const { return m_path.isEmpty(); }
    Rect bounds() const;
    Point currentPoint() const { return Point::fromQt(m_path.currentPosition()); }
    bool containsPoint(Point p) const;

    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double w) { m_lineWidth = (std::isfinite(w) && w >= 0) ? w : 1.0; }
    WindingRule windingRule() const { return m_winding; }
    void setWindingRule(WindingRule rule);
    LineCapStyle lineCapStyle() const { return m_cap; }
    void setLineCapStyle(LineCapStyle s) { m_cap = s; }
    LineJoinStyle lineJoinStyle() const { return m_join; }
    void setLineJoinStyle(LineJoinStyle s) { m_join = s; }

    // Fill with the context's fill colour, stroke with its stroke colour; drawing without a
    // context (none current) does nothing.
    void fill() const;
    void stroke() const;
    void addClip() const;
    void fill(GraphicsContext& context) const;
    void stroke(GraphicsContext& context) const;
    void addClip(GraphicsContext& context) const;

    // The outline a stroke of this path would paint (its line width, cap and join), as a path
    // filled with the non-zero rule: what a stroke turns into when it becomes a clip.
    BezierPath strokedPath() const;

    // The path itself, fill rule included.
    QPainterPath cgPath() const;
    const QPainterPath& qpath() const { return m_path; }

private:
    QPainterPath m_path;
    double m_lineWidth = 1.0;
    WindingRule m_winding = WindingRule::NonZero;
    LineCapStyle m_cap = LineCapStyle::Butt;
    LineJoinStyle m_join = LineJoinStyle::Miter;
};

} // namespace ui
