/*
 * Supplies colours and images that follow the light or dark look. The dark values sit in one
 * static table, and image uses two of them as ink to recolour a bundled picture. The image it
 * returns chooses its variant while drawing, so a change of look needs no new image.
 */
#include "app/panel/PanelPalette.h"

#include <QImage>

#include <cmath>

#include "platform/core/Bundle.h"
#include "platform/ui/drawing/Appearance.h"
#include "styles/DarkValuePalette.h"

using namespace styles;

namespace app {

ui::Color PanelPalette::color(FigmaColor token)
{
    static const DarkValuePalette palette(
        {
            {FigmaColor::text_1, u"F2F2F7FF"},
            {FigmaColor::text_3, u"C8C3CCEB"},
            {FigmaColor::bar_white, u"3A3A40E5"},
            {FigmaColor::bg_02, u"2A2A30FF"},
            {FigmaColor::stroke_1, u"FFFFFF1A"},
            {FigmaColor::stroke_4, u"C9A0C45C"},
            {FigmaColor::other_divider, u"48444CFF"},
            {FigmaColor::other_status_number_orange, u"FF9A3DFF"},
            {FigmaColor::other_ramsize_click, u"7FB2FFD0"},
            {FigmaColor::row_click, u"2F6FC0FF"},
            {FigmaColor::row_unfocus, u"5A4A5A8F"},
            {FigmaColor::switcher_bg2, u"78788052"},
            {FigmaColor::popup_fill, u"1F1F24FF"},
            {FigmaColor::popups_text_1, u"F0F0FAE0"},
        },
        DarkValuePalette::Light::asCatalogued);
    return palette.color(token);
}

std::optional<ui::Image> PanelPalette::image(const QString& name, bool emphasised)
{
    const ui::Image light = ui::Image::named(name, platform::Bundle::main().resourcePath());
    if (!light.isValid())
        return std::nullopt;
    // Resolved for the dark look whatever look is current, because the colour is written into the
    // pixels once.
    const QColor ink = color(emphasised ? FigmaColor::text_1 : FigmaColor::text_3).toQColor(ui::Appearance::darkAqua());
    // The dark ink becomes the light one; what is light in the image (a hole drawn in white)
    // lets the background through, as it did.
    constexpr double kScale = 3;
    // This format has 32 bits a pixel and alpha that is not premultiplied, which the QRgb access
    // and the plain qRgba values below rely on.
    QImage pixels = light.toQImage(kScale).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const QColor c = QColor::fromRgba(line[x]);
            // Opaque black gives 1 and takes the full ink, opaque white gives 0 and turns
            // transparent, and a middle grey gives about half.
            const double coverage = c.alphaF() * (1.0 - c.lightnessF());
            line[x] = qRgba(ink.red(), ink.green(), ink.blue(), int(std::lround(255 * coverage * ink.alphaF())));
        }
    }
    ui::Image dark = ui::Image::fromQImage(pixels, kScale);
    // The pixels are three times as dense, so the size is set back to the light image's for both
    // to fill the same space.
    dark.setSize(light.size());
    ui::Image both = ui::Image::withDrawingHandler(
        light.size(), false, [light, dark](ui::GraphicsContext& context, const ui::Rect& rect) {
            (ui::Appearance::current().isDark() ? dark : light).draw(context, rect);
            return true;
        });
    return both;
}

} // namespace app
