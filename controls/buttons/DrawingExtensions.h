#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "platform/ui/app/Screen.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Gradient.h"
#include "platform/ui/drawing/Image.h"
#include "platform/ui/drawing/Shadow.h"
#include "platform/ui/views/Geometry.h"

namespace ui {
class Event;
class GraphicsContext;
} // namespace ui

namespace controls {

// Small additions to events, gradients, drawing state, images, rectangles, screens and shadows.
class DrawingExtensions {
public:
    DrawingExtensions() = delete;

    // Mouse events: whether the click count is exactly 1; every other event answers true.
    static bool isSingleClick(const ui::Event& event);

    // Between unit points of the rectangle, continuing beyond both ends.
    static void drawGradient(const ui::Gradient& gradient, ui::GraphicsContext& context, const ui::Rect& rect,
        ui::Point unitStart, ui::Point unitEnd);
    // The angle read as a direction in a unit square, corrected for the rectangle's shape. An
    // empty rectangle draws nothing.
    static void drawGradient(
        const ui::Gradient& gradient, ui::GraphicsContext& context, const ui::Rect& rect, double angle);
    // The angle drawInRect is given for a requested angle in a rectangle of that size.
    static double correctedGradientAngle(ui::Size size, double angle);

    static void withSavedGraphicsState(ui::GraphicsContext& context, const std::function<void()>& body);

    // A template image tinted at drawing time (not itself a template); other images unchanged.
    static ui::Image imageWithTintColor(const ui::Image& image, const ui::Color& color);
    // Tinted each time it is drawn, so a dynamic colour follows the appearance.
    static ui::Image flexibleImage(const ui::Image& image, const ui::Color& color);

    // Insets with the bottom inset moving the origin (y up).
    static ui::Rect inset(const ui::Rect& rect, const ui::EdgeInsets& insets) { return rect.insetBy(insets); }

    // "x86_64", "arm64", "i386", "ppc", "ppc64" or "unknown" for this executable.
    static QString executableArchitectureDescription();

    // The main screen, else the first, else none.
    static std::optional<ui::Screen> mainOrFirstScreen();
    // No screen counts as one of more than one pixel per point.
    static bool isRetinaDisplay(const std::optional<ui::Screen>& screen);
    static bool isRetinaScale(std::optional<double> backingScale) { return !backingScale || *backingScale > 1.0; }

    // A shadow of the clear colour, shared and replaceable.
    static ui::Shadow& clearShadow();
};

} // namespace controls
