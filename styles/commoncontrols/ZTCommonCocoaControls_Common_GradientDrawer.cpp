/*
 * Draws a two-colour linear gradient whose colours come from the chosen palette and whose end
 * points scale with the rectangle. The overloads form a chain: the integer one checks the
 * appearance, the next finds the current context, and the one taking a context does the drawing.
 */
#include "styles/commoncontrols/ZTCommonCocoaControls_Common_GradientDrawer.h"

#include "foundation/logging/ZTAssert.h"
#include "styles/commoncontrols/ZTCommonCocoaControls_FigmaColor.h"

using namespace foundation;

namespace styles {

namespace {

// Fractions of the rectangle's width and height, measured from its origin. A y fraction below 0 or
// above 1 puts the point beyond the rectangle's edge.
constexpr double kStartX = 0.6717557450483262;
constexpr double kStartY = -0.3485576829773402;
constexpr double kEndX = 0.440104228815662;
constexpr double kEndY = 1.0779495225440958;

} // namespace

std::optional<ui::Gradient> ZTCommonCocoaControls_Common_GradientDrawer::plateGradient(
    ZTCommonCocoaControlsFigmaAppearance appearance)
{
    // The palette colours are the drawer's colours: catalogue first, then 455FC6FF / 0F183DFF.
    const ui::Color a = ZTCommonCocoaControlsPalette::color(
        ZTCommonCocoaControls_FigmaColor::plate_gradient_left_part_gradientcomponent0, appearance);
    const ui::Color b = ZTCommonCocoaControlsPalette::color(
        ZTCommonCocoaControls_FigmaColor::plate_gradient_left_part_gradientcomponent1, appearance);
    // The first colour sits at the start point and the second at the end point.
    return ui::Gradient::make({a, b}, {0.0, 1.0});
}

std::pair<ui::Point, ui::Point> ZTCommonCocoaControls_Common_GradientDrawer::plateGradientPoints(const ui::Rect& rect)
{
    const double x = rect.origin.x, y = rect.origin.y, w = rect.size.width, h = rect.size.height;
    // For a rectangle of 100 by 200 at the origin this gives a start near (67.2, -69.7) and an end
    // near (44.0, 215.6).
    return {ui::Point(x + kStartX * w, y + kStartY * h), ui::Point(x + kEndX * w, y + kEndY * h)};
}

void ZTCommonCocoaControls_Common_GradientDrawer::draw_plate_gradient_left_partIn(
    ui::GraphicsContext& context, const ui::Rect& rect, ZTCommonCocoaControlsFigmaAppearance appearance)
{
    auto gradient = plateGradient(appearance);
    // Without a gradient, nothing is drawn and the caller is not told.
    if (!gradient)
        return;
    auto [start, end] = plateGradientPoints(rect);
    gradient->drawFromPoint(context, start, end);
}

void ZTCommonCocoaControls_Common_GradientDrawer::draw_plate_gradient_left_partIn(
    const ui::Rect& rect, ZTCommonCocoaControlsFigmaAppearance appearance)
{
    if (ui::GraphicsContext* context = ui::GraphicsContext::current())
        draw_plate_gradient_left_partIn(*context, rect, appearance);
}

void ZTCommonCocoaControls_Common_GradientDrawer::draw_plate_gradient_left_partIn(
    const ui::Rect& rect, long long appearance)
{
    auto a = ZTCommonCocoaControlsFigmaAppearanceFromRaw(appearance);
    ZTAssert::shared().assertWithCondition(
        a.has_value(), QStringLiteral("gradient drawer: appearance %1 is not a palette").arg(appearance));
    // An appearance of 5, for example, fails the condition above and is then drawn as VL.
    draw_plate_gradient_left_partIn(rect, a.value_or(ZTCommonCocoaControlsFigmaAppearance::VL));
}

} // namespace styles
