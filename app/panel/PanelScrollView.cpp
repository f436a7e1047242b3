/*
 * Shows a document taller than its clip by sliding the document's frame, with a thin bar at the
 * right edge for the position. The wheel, a new document height and a resize all end in
 * layoutDocument, which clamps m_offset again and sets both frames, so the offset cannot stay
 * beyond the end after the content shrinks or the clip grows.
 */
#include "app/panel/PanelScrollView.h"

#include <algorithm>

#include "app/panel/PanelPalette.h"
#include "controls/views/ColoredView.h"
#include "platform/ui/views/Event.h"
#include "styles/FigmaColor.h"

using namespace styles;

namespace app {

namespace {
constexpr double kIndicatorWidth = 3;
constexpr double kLineHeight = 40;
} // namespace

PanelScrollView::PanelScrollView(const ui::Rect& frame) : ui::View(frame)
{
    m_document = new ui::View(ui::Rect(0, 0, frame.size.width, frame.size.height));
    addSubview(m_document);
    m_indicator = new controls::ColoredView();
    m_indicator->setBackgroundColor(PanelPalette::color(FigmaColor::text_3));
    m_indicator->setCornerRadius(kIndicatorWidth / 2);
    m_indicator->setAlphaValue(0.6);
    m_indicator->setHidden(true);
    addSubview(m_indicator);
}

double PanelScrollView::maxScrollOffset() const
{
    return std::max(0.0, m_documentHeight - bounds().size.height);
}

void PanelScrollView::setDocumentHeight(double height)
{
    m_documentHeight = height;
    layoutDocument();
}

void PanelScrollView::setScrollOffset(double offset)
{
    m_offset = std::clamp(offset, 0.0, maxScrollOffset());
    layoutDocument();
}

void PanelScrollView::resizeSubviewsWithOldSize(ui::Size)
{
    layoutDocument();
}

void PanelScrollView::layoutDocument()
{
    m_offset = std::clamp(m_offset, 0.0, maxScrollOffset());
    const double w = bounds().size.width;
    const double h = bounds().size.height;
    // Frames are y up: the document's top sits at the clip's top, moved up by the offset.
    if (m_document)
        m_document->setFrame(ui::Rect(0, h - m_documentHeight + m_offset, w, m_documentHeight));
    if (!m_indicator)
        return;
    m_indicator->setHidden(!isScrollable());
    if (!isScrollable() || m_documentHeight <= 0)
        return;
    // The bar takes the same share of the clip as the clip does of the document, but at least 16.
    // A clip of 400 over a document of 800 gives length 200 and travel 200; at offset 200 of 400
    // the bar starts 100 below the top. maxScrollOffset is above 0.5 here, so the division never
    // meets zero.
    const double length = std::max(16.0, h * h / m_documentHeight);
    const double travel = h - length;
    const double top = travel * (m_offset / maxScrollOffset());
    m_indicator->setFrame(ui::Rect(w - kIndicatorWidth - 4, h - top - length, kIndicatorWidth, length));
}

void PanelScrollView::scrollWheel(const ui::Event& event)
{
    const double before = m_offset;
    // A wheel without pixel deltas reports notches: one notch scrolls a line.
    const double step = event.hasPreciseScrollingDeltas() ? 1.0 : kLineHeight;
    setScrollOffset(m_offset - event.scrollingDeltaY() * step);
    // At either end the offset stays put and the event goes on to the base class.
    if (m_offset == before)
        ui::View::scrollWheel(event);
}

} // namespace app
