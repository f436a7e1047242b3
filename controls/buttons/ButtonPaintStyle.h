#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Gradient.h"

namespace controls {

// One paint of a button background: a flat colour, a gradient made at draw time from colours
// (at locations 0…1 when given, else spread evenly), or a ready gradient (none paints nothing).
// Angles are in degrees: 0 runs left to right, 90 bottom to top in a y-up space.
class ButtonPaintStyle {
public:
    enum class Kind { Color, Gradient, NSGradient };

    struct ColorPaint {
        ui::Color color;
    };
    struct GradientPaint {
        std::vector<ui::Color> colors;
        std::optional<std::vector<double>> locations;
        double angle = 0;
    };
    struct NSGradientPaint {
        std::optional<ui::Gradient> gradient;
        double angle = 0;
    };

    static ButtonPaintStyle color(const ui::Color& color) { return ButtonPaintStyle(ColorPaint{color}); }
    static ButtonPaintStyle gradient(
        std::vector<ui::Color> colors, std::optional<std::vector<double>> locations, double angle)
    {
        return ButtonPaintStyle(GradientPaint{std::move(colors), std::move(locations), angle});
    }
    static ButtonPaintStyle nsGradient(std::optional<ui::Gradient> gradient, double angle)
    {
        return ButtonPaintStyle(NSGradientPaint{std::move(gradient), angle});
    }

    Kind kind() const { return Kind(m_payload.index()); }
    const ColorPaint* asColor() const { return std::get_if<ColorPaint>(&m_payload); }
    const GradientPaint* asGradient() const { return std::get_if<GradientPaint>(&m_payload); }
    const NSGradientPaint* asNSGradient() const { return std::get_if<NSGradientPaint>(&m_payload); }

    // The gradient to draw for the two gradient kinds (a fresh one for Gradient), and its angle.
    // None for a colour, for a gradient the colours cannot make, and for an absent gradient.
    std::optional<ui::Gradient> makeGradient() const;
    double angle() const;

private:
    using Payload = std::variant<ColorPaint, GradientPaint, NSGradientPaint>;
    explicit ButtonPaintStyle(Payload payload) : m_payload(std::move(payload)) {}
    Payload m_payload;
};

} // namespace controls
