/*
 * Draws the text with font smoothing off and then strokes a line for every link segment.
 * underlineRects() derives the segments afresh from the current text layout at each drawing, so
 * changed text, offset or stroke width needs no cached geometry to be updated.
 */
#include "windows/text/ZTUnderlinedTextView.h"

#include "controls/views/UnsmoothableDrawing.h"
#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/text/TextLayout.h"

#include <algorithm>

using namespace controls;

namespace windows {

ZTUnderlinedTextView::ZTUnderlinedTextView(const ui::Rect& frame) : ZTTextView(frame) {}

std::vector<ui::Rect> ZTUnderlinedTextView::underlineRects() const
{
    std::vector<ui::Rect> rects;
    const ui::TextLayout& layout = textLayout();
    const ui::AttributedString& shown = layout.displayedString();
    const ui::Size inset = textContainerInset();
    for (const ui::TextLayout::LineFragment& line : layout.lineFragments()) {
        // Restricting the walk to one line's characters splits a wrapped link, so that no rect
        // spans two lines.
        shown.enumerateAttributes(line.characterRange, [&](const ui::TextAttributes& a, ui::TextRange run, bool&) {
            if (!a.link || run.length <= 0)
                return;
            double minX = 0, maxX = 0, maxY = 0;
            bool first = true;
            for (int i = run.location; i < run.end(); ++i) {
                const ui::Rect r = layout.boundingRectForCharacter(i);
                // The first character seeds the extremes. Starting from 0 would stretch a link
                // beginning at x 40 back to the left edge, since min(0, 40) is 0.
                if (first) {
                    minX = r.minX();
                    maxX = r.maxX();
                    maxY = r.maxY();
                    first = false;
                } else {
                    minX = std::min(minX, r.minX());
                    maxX = std::max(maxX, r.maxX());
                    maxY = std::max(maxY, r.maxY());
                }
            }
            // Layout coordinates exclude the inset, so it is added here. Glyphs from x 10 to 50
            // with their bottom at 18, inset 5 by 4, offset 2 and stroke width 1 give x 15, y 20,
            // width 40, height 1; the line is then stroked along y 21.
            rects.push_back(
                ui::Rect(minX + inset.width, maxY + inset.height - m_lineYOffset, maxX - minX, m_strokeWidth));
        });
    }
    return rects;
}

void ZTUnderlinedTextView::drawRect(const ui::Rect& dirtyRect)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    // Without a context nothing is drawn, not even the text.
    if (!context)
        return;
    drawWithDisabledFontSmoothing(*context, [&] {
        ZTTextView::drawRect(dirtyRect);
        // The lines come after the text and therefore lie on top of it.
        for (const ui::Rect& r : underlineRects())
            drawUnderline(r);
    });
}

void ZTUnderlinedTextView::drawUnderline(const ui::Rect& rect)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    ui::BezierPath path;
    path.moveTo(ui::Point(rect.minX(), rect.maxY()));
    path.lineTo(ui::Point(rect.maxX(), rect.maxY()));
    path.setLineWidth(m_strokeWidth);
    context->setLineWidth(m_strokeWidth);
    context->setStrokeColor(m_strokeColor.resolved());
    context->strokePath(path);
}

} // namespace windows
