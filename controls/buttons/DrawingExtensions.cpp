/*
 * Provides static helpers for drawing, events and screens, plus one shared shadow object. A
 * gradient angle is reshaped to fit the rectangle before the gradient is drawn, and image tinting
 * is wrapped in drawing handlers so that it happens when the image is drawn.
 */
#include "controls/buttons/DrawingExtensions.h"

#include <QPainter>

#include <cmath>
#include <numbers>

#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/views/Event.h"

namespace controls {

bool DrawingExtensions::isSingleClick(const ui::Event& event)
{
    switch (event.type()) {
    case ui::EventType::LeftMouseDown:
    case ui::EventType::LeftMouseUp:
    case ui::EventType::RightMouseDown:
    case ui::EventType::RightMouseUp:
    case ui::EventType::MouseMoved:
    case ui::EventType::LeftMouseDragged:
    case ui::EventType::RightMouseDragged:
    case ui::EventType::OtherMouseDown:
    case ui::EventType::OtherMouseUp:
    case ui::EventType::OtherMouseDragged:
        return event.clickCount() == 1;
    // The click count is not read for other events, so a key press that triggers an action passes
    // as a single click.
    default:
        return true;
    }
}

void DrawingExtensions::drawGradient(
    const ui::Gradient& gradient, ui::GraphicsContext& context, const ui::Rect& r, ui::Point s, ui::Point e)
{
    // In a rectangle at (10, 20) of size 100 by 50, the unit points (0.5, 0) and (0.5, 1) become
    // (60, 20) and (60, 70).
    gradient.drawFromPoint(context, ui::Point(r.x() + s.x * r.width(), r.y() + s.y * r.height()),
        ui::Point(r.x() + e.x * r.width(), r.y() + e.y * r.height()));
}

double DrawingExtensions::correctedGradientAngle(ui::Size size, double angle)
{
    const double theta = angle / 180.0 * std::numbers::pi;
    // For 200 by 100 and 45 degrees this is atan(0.5), about 26.57. atan only returns -90 to 90,
    // so opposite directions give the same result here.
    double beta = std::atan(size.height * std::tan(theta) / size.width) * 180.0 / std::numbers::pi;
    const double betaRad = beta / 180.0 * std::numbers::pi;
    // The sign of the sine tells which half was meant. At 135 degrees in the same rectangle beta
    // is about -26.57, the signs differ, and adding 180 gives about 153.43.
    if ((std::sin(theta) >= 0) != (std::sin(betaRad) >= 0))
        beta += 180;
    return beta;
}

void DrawingExtensions::drawGradient(
    const ui::Gradient& gradient, ui::GraphicsContext& context, const ui::Rect& rect, double angle)
{
    // A zero width would divide by zero.
    if (rect.isEmpty())
        return;
    gradient.drawInRect(context, rect, correctedGradientAngle(rect.size, angle));
}

void DrawingExtensions::withSavedGraphicsState(ui::GraphicsContext& context, const std::function<void()>& body)
{
    context.saveGraphicsState();
    // Calling an empty std::function would throw between the save and the restore.
    if (body)
        body();
    context.restoreGraphicsState();
}

ui::Image DrawingExtensions::imageWithTintColor(const ui::Image& image, const ui::Color& color)
{
    if (!image.isTemplate())
        return image;
    // The handler can run after this call has returned, so it captures copies; references to the
    // parameters could dangle.
    ui::Image copy = image;
    return ui::Image::withDrawingHandler(
        image.size(), false, [copy, color](ui::GraphicsContext& context, const ui::Rect& d) {
            copy.tinted(color).draw(context, d);
            return true;
        });
}

ui::Image DrawingExtensions::flexibleImage(const ui::Image& image, const ui::Color& color)
{
    ui::Image source = image;
    return ui::Image::withDrawingHandler(
        image.size(), false, [source, color](ui::GraphicsContext& context, const ui::Rect& d) {
            // The template check waits until the draw as well, so the result is a handler image
            // even when the source is not a template.
            imageWithTintColor(source, color).draw(context, d);
            return true;
        });
}

QString DrawingExtensions::executableArchitectureDescription()
{
#if defined(__x86_64__)
    return QStringLiteral("x86_64");
#elif defined(__aarch64__)
    return QStringLiteral("arm64");
#elif defined(__i386__)
    return QStringLiteral("i386");
#elif defined(__powerpc64__)
    // Has to come before the __powerpc__ test, because 64-bit PowerPC compilers define that macro
    // too.
    return QStringLiteral("ppc64");
#elif defined(__powerpc__)
    return QStringLiteral("ppc");
#else
    return QStringLiteral("unknown");
#endif
}

std::optional<ui::Screen> DrawingExtensions::mainOrFirstScreen()
{
    if (auto main = ui::Screen::mainScreen())
        return main;
    const auto screens = ui::Screen::screens();
    return screens.isEmpty() ? std::nullopt : std::optional<ui::Screen>(screens.first());
}

bool DrawingExtensions::isRetinaDisplay(const std::optional<ui::Screen>& screen)
{
    if (!screen || !screen->isValid())
        return true;
    return screen->backingScaleFactor() > 1.0;
}

ui::Shadow& DrawingExtensions::clearShadow()
{
    // Created on the first call and then kept, so an assignment through the returned reference is
    // seen by later callers.
    static ui::Shadow shadow = ui::Shadow::clear();
    return shadow;
}

} // namespace controls
