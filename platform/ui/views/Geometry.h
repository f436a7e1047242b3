#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <algorithm>
#include <cmath>

namespace ui {

// A coordinate or length. NaN and infinities never survive a Rect or Size: they become 0.
inline double sanitized(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double px, double py) : x(px), y(py) {}
    static Point fromQt(const QPointF& p) { return {p.x(), p.y()}; }
    QPointF toQt() const { return {x, y}; }

    Point offsetBy(double dx, double dy) const { return {x + dx, y + dy}; }
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(double w, double h) : width(w), height(h) {}
    static Size fromQt(const QSizeF& s) { return {s.width(), s.height()}; }
    QSizeF toQt() const { return {width, height}; }

    // Negative or non-finite extents read as 0.
    Size sanitized() const { return {std::max(0.0, ui::sanitized(width)), std::max(0.0, ui::sanitized(height))}; }
    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

// Insets in the order top, left, bottom, right. In a y-up space the bottom inset moves the origin.
struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    constexpr EdgeInsets() = default;
    constexpr EdgeInsets(double t, double l, double b, double r) : top(t), left(l), bottom(b), right(r) {}
    friend constexpr bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

// A rectangle with its origin at the minimum corner: bottom-left in y-up spaces, top-left in
// flipped ones. Negative sizes are standardised (the origin moves), NaN becomes 0.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}
    constexpr Rect(double x, double y, double w, double h) : origin(x, y), size(w, h) {}
    static Rect fromQt(const QRectF& r) { return Rect(r.x(), r.y(), r.width(), r.height()).standardized(); }
    QRectF toQt() const
    {
        Rect s = standardized();
        return {s.origin.x, s.origin.y, s.size.width, s.size.height};
    }

    double x() const { return origin.x; }
    double y() const { return origin.y; }
    double width() const { return size.width; }
    double height() const { return size.height; }
    double minX() const { return std::min(origin.x, origin.x + size.width); }
    double maxX() const { return std::max(origin.x, origin.x + size.width); }
    double minY() const { return std::min(origin.y, origin.y + size.height); }
    double maxY() const { return std::max(origin.y, origin.y + size.height); }
    double midX() const { return (minX() + maxX()) / 2; }
    double midY() const { return (minY() + maxY()) / 2; }
    Point center() const { return {midX(), midY()}; }

    bool isEmpty() const { return size.isEmpty(); }
    bool isNull() const { return *this == Rect(); }

    // Non-negative size, finite values.
    Rect standardized() const
    {
        double x0 = sanitized(origin.x), y0 = sanitized(origin.y);
        double w = sanitized(size.width), h = sanitized(size.height);
        if (w < 0) {
            x0 += w;
            w = -w;
        }
        if (h < 0) {
            y0 += h;
            h = -h;
        }
        return Rect(x0, y0, w, h);
    }

    // Half-open: the minimum edges are inside, the maximum edges are not.
    bool containsPoint(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    bool containsRect(const Rect& r) const
    {
        return !isEmpty() && !r.isEmpty() && r.minX() >= minX() && r.maxX() <= maxX() && r.minY() >= minY()
            && r.maxY() <= maxY();
    }
    bool intersects(const Rect& r) const { return !intersection(r).isEmpty(); }

    // Shrinks by dx on the left and right and dy at both ends; a result below zero is empty.
    Rect insetBy(double dx, double dy) const
    {
        Rect s = standardized();
        Rect r(s.origin.x + dx, s.origin.y + dy, s.size.width - 2 * dx, s.size.height - 2 * dy);
        if (r.size.width < 0 || r.size.height < 0)
            return Rect(r.midXRaw(), r.midYRaw(), 0, 0);
        return r;
    }
    // y-up inset rule: x + left, y + bottom, width − (left + right), height − (top + bottom).
    Rect insetBy(const EdgeInsets& e) const
    {
        Rect s = standardized();
        return Rect(s.origin.x + e.left, s.origin.y + e.bottom, std::max(0.0, s.size.width - e.left - e.right),
            std::max(0.0, s.size.height - e.top - e.bottom));
    }
    // The same insets in a flipped space, where the top inset moves the origin.
    Rect insetByFlipped(const EdgeInsets& e) const
    {
        Rect s = standardized();
        return Rect(s.origin.x + e.left, s.origin.y + e.top, std::max(0.0, s.size.width - e.left - e.right),
            std::max(0.0, s.size.height - e.top - e.bottom));
    }
    Rect offsetBy(double dx, double dy) const { return Rect(origin.x + dx, origin.y + dy, size.width, size.height); }

    // The smallest rectangle holding both; an empty operand is ignored.
    Rect united(const Rect& r) const
    {
        if (isEmpty())
            return r.standardized();
        if (r.isEmpty())
            return standardized();
        double x0 = std::min(minX(), r.minX()), y0 = std::min(minY(), r.minY());
        return Rect(x0, y0, std::max(maxX(), r.maxX()) - x0, std::max(maxY(), r.maxY()) - y0);
    }
    // The overlap, or the null rectangle when there is none.
    Rect intersection(const Rect& r) const
    {
        double x0 = std::max(minX(), r.minX()), y0 = std::max(minY(), r.minY());
        double x1 = std::min(maxX(), r.maxX()), y1 = std::min(maxY(), r.maxY());
        if (x1 <= x0 || y1 <= y0)
            return Rect();
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    // Outward to whole numbers.
    Rect integral() const
    {
        if (isEmpty())
            return Rect();
        double x0 = std::floor(minX()), y0 = std::floor(minY());
        return Rect(x0, y0, std::ceil(maxX()) - x0, std::ceil(maxY()) - y0);
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

private:
    double midXRaw() const { return origin.x + size.width / 2; }
    double midYRaw() const { return origin.y + size.height / 2; }
};

inline QPointF toQt(Point p)
{
    return p.toQt();
}
inline QSizeF toQt(Size s)
{
    return s.toQt();
}
inline QRectF toQt(const Rect& r)
{
    return r.toQt();
}
inline Point fromQt(const QPointF& p)
{
    return Point::fromQt(p);
}
inline Size fromQt(const QSizeF& s)
{
    return Size::fromQt(s);
}
inline Rect fromQt(const QRectF& r)
{
    return Rect::fromQt(r);
}

// Converts between a y-up rectangle and the same rectangle in a y-down space of the given height.
inline Rect flippedRect(const Rect& r, double containerHeight)
{
    Rect s = r.standardized();
    return Rect(s.origin.x, containerHeight - s.origin.y - s.size.height, s.size.width, s.size.height);
}
inline Point flippedPoint(Point p, double containerHeight)
{
    return {p.x, containerHeight - p.y};
}

} // namespace ui
