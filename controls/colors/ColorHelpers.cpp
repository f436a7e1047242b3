/*
 * Collects small colour operations: hex lookup through the shared cache, blending of two colours,
 * and resolving a dynamic colour for layers.
 */
#include "controls/colors/ColorHelpers.h"

#include "controls/colors/ColorGenerator.h"
#include "platform/ui/drawing/Appearance.h"

namespace controls {

std::optional<ui::Color> zt_colorWithHexString(const std::optional<QString>& hexString)
{
    return ColorGenerator::color(hexString);
}

std::optional<ui::Color> colorFromHex(const QString& hexString)
{
    return ColorGenerator::color(std::optional<QString>(hexString));
}

std::optional<ui::Color> zt_blendWithColorOnTop(const ui::Color& bottom, const ui::Color& top)
{
    const ui::Color b = bottom.resolved();
    const ui::Color t = top.resolved();
    const double aB = b.alphaComponent();
    const double aT = t.alphaComponent();
    // Coverage of both together: two half-transparent colours give 1 - 0.5 × 0.5 = 0.75.
    const double a = 1.0 - (1.0 - aB) * (1.0 - aT);
    if (a <= 0.0)
        return ui::Color::fromRGBA(0, 0, 0, 0);
    // Dividing by a, above 0 here, undoes the alpha weighting. Black at 0.5 over opaque white
    // gives 0.5 in each channel.
    auto mix = [&](double cB, double cT) { return (cT * aT + cB * aB * (1.0 - aT)) / a; };
    return ui::Color::fromRGBA(mix(b.redComponent(), t.redComponent()), mix(b.greenComponent(), t.greenComponent()),
        mix(b.blueComponent(), t.blueComponent()), a);
}

ui::Color appropriateAppearanceColor(const ui::Color& color)
{
    // The colour must be resolved while this scope lives; leaving the function ends it.
    ui::ScopedDrawingAppearance scope(ui::Appearance::application());
    return color.resolved();
}

QColor appropriateAppearance_cgColor(const ui::Color& color)
{
    return appropriateAppearanceColor(color).toQColor();
}

} // namespace controls
