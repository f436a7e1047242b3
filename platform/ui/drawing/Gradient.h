#pragma once

#include <optional>
#include <vector>

#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/Geometry.h"

namespace ui {

class GraphicsContext;

// Whether a gradient also paints before its start and after its end.
enum GradientDrawingOptions : unsigned {
    GradientDrawsBeforeStartingLocation = 1u << 0,
    GradientDrawsAfterEndingLocation = 1u << 1,
};

// A linear gradient of colours at locations 0…1, extended before and after its ends.
class Gradient {
public:
    // Fewer than two colours give none.
    static std::optional<Gradient> make(std::vector<Color> colors);
    static std::optional<Gradient> make(std::vector<Color> colors, std::vector<double> locations);
    static std::optional<Gradient> make(const Color& start, const Color& end) { return make({start, end}); }

    int numberOfColorStops() const { return int(m_colors.size()); }
    const std::vector<Color>& colors() const { return m_colors; }
    const std::vector<double>& locations() const { return m_locations; }

    // Along a line through the rectangle's centre at the angle (degrees, counter-clockwise from
    // the x axis of the current space, so 90 runs from minY to maxY); the ends lie where the
    // perpendiculars touch the far corners. An empty rectangle draws nothing.
    void drawInRect(GraphicsContext& context, const Rect& rect, double angle) const;
    void drawInBezierPath(GraphicsContext& context, const BezierPath& path, double angle) const;
    void drawFromPoint(GraphicsContext& context, Point start, Point end) const;
    // The same with the current context (none: nothing).
    void drawInRect(const Rect& rect, double angle) const;
    // A radial gradient from the start circle (location 0) to the end circle (location 1),
    // filling the current clip. Without DrawsAfterEndingLocation nothing is painted beyond the end
    // circle; without DrawsBeforeStartingLocation nothing inside a start circle of radius > 0.
    void drawRadial(GraphicsContext& context, Point startCenter, double startRadius, Point endCenter, double endRadius,
        unsigned options = 0) const;

    // The start and end points drawInRect uses.
    static std::pair<Point, Point> endPoints(const Rect& rect, double angle);

private:
    Gradient() = default;
    std::vector<Color> m_colors;
    std::vector<double> m_locations;
};

} // namespace ui
