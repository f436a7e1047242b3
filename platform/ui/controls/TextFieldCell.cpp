#include "platform/ui/controls/TextFieldCell.h"

#include "platform/ui/controls/TextField.h"
#include "platform/ui/drawing/GraphicsContext.h"

#include <QPainterPath>

#include <algorithm>

namespace ui {

TextFieldCell::TextFieldCell() = default;
TextFieldCell::~TextFieldCell() = default;

Rect TextFieldCell::titleRectForBounds(const Rect& bounds, const TextField& field) const
{
    // Labels draw edge to edge; bezeled fields keep a small inner margin.
    const double inset = field.isBezeled() || field.isBordered() ? 3 : 2;
    return bounds.insetBy(inset, field.isBezeled() || field.isBordered() ? 2 : 0);
}

Size TextFieldCell::cellSizeForBounds(const Rect& bounds, const TextField& field) const
{
    const AttributedString text
        = field.attributedStringValue().isEmpty() ? field.placeholderAttributedString() : field.attributedStringValue();
    const double width = bounds.width() > 0 ? bounds.width() : 0;
    // Glyphs that a short line puts above or below it count too, so accents are not cut.
    Size s = text.isEmpty() ? Size(0, field.font().lineHeight()) : text.glyphBoundingRect(Size(width, 0)).size;
    const double pad = field.isBezeled() || field.isBordered() ? 6 : 4;
    return Size(std::ceil(s.width + pad), std::ceil(s.height + (field.isBezeled() || field.isBordered() ? 4 : 0)));
}

void TextFieldCell::drawWithFrame(GraphicsContext& context, const Rect& frame, TextField& field)
{
    if (field.drawsBackground() && (field.isBezeled() || field.isBordered() || field.isEditable()))
        context.fillRect(frame, field.backgroundColor());
    if (field.isBezeled() || field.isBordered()) {
        QPainterPath border;
        border.addRect(frame.toQt().adjusted(0.5, 0.5, -0.5, -0.5));
        context.strokePath(border, Color::separatorColor(), 1);
    }
    drawInteriorWithFrame(context, frame, field);
}

Rect TextFieldCell::textRectInTitleRect(
    const GraphicsContext& context, const AttributedString& text, const Rect& r, int maximumNumberOfLines)
{
    const Size size(r.width(), 0);
    const Rect glyphs = text.glyphBoundingRect(size);
    if (maximumNumberOfLines != 1) {
        // Glyphs that reach above a short first line start that far down.
        const double above = std::max(0.0, -glyphs.minY());
        const double h = std::max(0.0, r.height() - above);
        return context.isFlipped() ? Rect(r.minX(), r.minY() + above, r.width(), h)
                                   : Rect(r.minX(), r.minY(), r.width(), h);
    }
    // One line, centred vertically; where its glyphs reach past a short line, the glyphs are
    // centred instead, as long as they fit.
    const double used = text.boundingRect(size).height();
    if (glyphs.height() > used && glyphs.height() <= r.height()) {
        // Distance of the text's top from the visual top of r.
        const double below = (r.height() - glyphs.height()) / 2 - glyphs.minY();
        const double y = context.isFlipped() ? r.minY() + below : r.maxY() - below - used;
        return Rect(r.minX(), y, r.width(), used);
    }
    const double h = std::min(r.height(), used);
    return Rect(r.minX(), r.midY() - h / 2, r.width(), h);
}

void TextFieldCell::drawInteriorWithFrame(GraphicsContext& context, const Rect& frame, TextField& field)
{
    const bool placeholder = field.attributedStringValue().isEmpty();
    const AttributedString text = placeholder ? field.placeholderAttributedString() : field.attributedStringValue();
    if (text.isEmpty())
        return;
    const Rect r = titleRectForBounds(frame, field);
    context.saveGraphicsState();
    context.setShouldSmoothFonts(m_smoothFonts);
    if (!field.isEnabled())
        context.painter().setOpacity(context.painter().opacity() * 0.5);
    text.draw(context, textRectInTitleRect(context, text, r, field.maximumNumberOfLines()));
    context.restoreGraphicsState();
}

} // namespace ui
