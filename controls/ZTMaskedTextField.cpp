/*
 * Draws the field's text twice, clipped so that the default colour appears outside the mask
 * rectangle and the masked colour inside it. The mask observer and layout() both update the
 * rectangle and request a redraw. Both passes use the same layout, so glyphs cut by the mask's
 * edge line up.
 */
#include "controls/ZTMaskedTextField.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>

#include "platform/ui/AttributedString.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/TextFieldCell.h"

ZTMaskedTextField::ZTMaskedTextField(const ui::Rect& frame) : ui::TextField(frame) {}

void ZTMaskedTextField::awakeFromNib()
{
    m_maskObserver.setOwnerView(this);
    QPointer<ZTMaskedTextField> self(this);
    m_maskObserver.onMaskFrameChanged = [self](const ui::Rect& rect) {
        if (!self)
            return;
        self->setMaskRect(rect);
        self->setNeedsDisplay();
    };
}

void ZTMaskedTextField::layout()
{
    ui::TextField::layout();
    ui::View* mask = maskView();
    if (mask && mask->superview()) {
        // Converted from the mask's superview into this view's coordinates, the ones drawRect()
        // clips in.
        m_maskRect = convertRectFromView(mask->frame(), mask->superview());
        setNeedsDisplay();
    }
}

void ZTMaskedTextField::drawRect(const ui::Rect& dirtyRect)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context) {
        ui::TextField::drawRect(dirtyRect);
        return;
    }
    const ui::AttributedString value = attributedStringValue();
    if (value.isEmpty())
        return;
    const ui::Rect r = cell()->titleRectForBounds(bounds(), *this);
    auto drawIn = [&](const ui::Color& color) {
        // The colour goes onto a copy, so the field's own value keeps its attributes.
        ui::MutableAttributedString copy(value);
        copy.setForegroundColor(color);
        if (maximumNumberOfLines() == 1) {
            // One line is centred vertically: a title rectangle from 0 to 20 and text 14 high give
            // a top at 10 − 7 = 3. Text higher than the rectangle is limited to its height.
            const double h = std::min(r.height(), copy.boundingRect(ui::Size(r.width(), 0)).height());
            copy.draw(*context, ui::Rect(r.minX(), r.midY() - h / 2, r.width(), h));
        } else {
            copy.draw(*context, r);
        }
    };
    QPainter& painter = context->painter();
    QPainterPath rest;
    // Odd-even filling cuts the mask out of the bounds, so neither pass paints over the other.
    rest.setFillRule(Qt::OddEvenFill);
    rest.addRect(bounds().toQt());
    rest.addRect(m_maskRect.toQt());
    painter.save();
    painter.setClipPath(rest, Qt::IntersectClip);
    drawIn(m_defaultColor);
    painter.restore();
    painter.save();
    painter.setClipRect(m_maskRect.toQt(), Qt::IntersectClip);
    drawIn(m_maskedColor);
    painter.restore();
}
