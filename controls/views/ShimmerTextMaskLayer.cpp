/*
 * Renders the attributed string into a bitmap and installs it as the layer's contents. Each setter
 * stores its value and calls redraw, which starts from a fresh image, so setting frame, scale and
 * string in turn renders three times.
 */
#include "controls/views/ShimmerTextMaskLayer.h"

#include <QImage>

#include <cmath>

#include "platform/ui/drawing/GraphicsContext.h"

namespace controls {

void ShimmerTextMaskLayer::setString(const ui::AttributedString& string)
{
    m_string = string;
    redraw();
}

void ShimmerTextMaskLayer::setAlignmentMode(AlignmentMode mode)
{
    m_alignment = mode;
    redraw();
}

void ShimmerTextMaskLayer::setTextFrame(const ui::Rect& frame)
{
    setFrame(frame);
    redraw();
}

void ShimmerTextMaskLayer::setTextContentsScale(double scale)
{
    setContentsScale(scale);
    redraw();
}

void ShimmerTextMaskLayer::redraw()
{
    const ui::Size size = bounds().size;
    const double scale = contentsScale() > 0 ? contentsScale() : 1.0;
    // Rounding up keeps a partly covered last pixel: 10.3 × 5 points at scale 2 gives 20.6 and 10,
    // so 21 × 10 pixels.
    const int w = int(std::ceil(size.width * scale)), h = int(std::ceil(size.height * scale));
    if (w <= 0 || h <= 0) {
        // An empty image clears text rendered at an earlier size.
        setContents(QImage());
        return;
    }
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    // Works on a copy, so m_string keeps its own colours and string() returns what was set.
    ui::MutableAttributedString text(m_string);
    text.setForegroundColor(ui::Color::white());
    auto style = std::make_shared<ui::ParagraphStyle>();
    style->lineBreakMode = ui::LineBreakMode::ByTruncatingTail;
    switch (m_alignment) {
    case AlignmentMode::Left:
        style->alignment = ui::TextAlignment::Left;
        break;
    case AlignmentMode::Right:
        style->alignment = ui::TextAlignment::Right;
        break;
    case AlignmentMode::Center:
        style->alignment = ui::TextAlignment::Center;
        break;
    case AlignmentMode::Justified:
        style->alignment = ui::TextAlignment::Justified;
        break;
    case AlignmentMode::Natural:
        style->alignment = ui::TextAlignment::Natural;
        break;
    }
    ui::TextAttributes a;
    a.paragraphStyle = style;
    text.addAttributes(a, {0, text.length()});
    {
        // The scope ends the context before the image is passed on.
        auto context = ui::GraphicsContext::forImage(image, true);
        text.draw(*context, ui::Rect(0, 0, size.width, size.height));
    }
    setContents(image);
}

} // namespace controls
