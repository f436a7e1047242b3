/*
 * Keeps the line's colour, offset and width and mirrors them into one underlined text view, which
 * is created on demand and installed by the base class at wake. Setters may be called before or
 * after waking, as both reach the same view.
 */
#include "windows/text/ZTUnderlinedTextViewContainer.h"

#include "windows/text/ZTUnderlinedTextView.h"

using namespace controls;

namespace windows {

ZTUnderlinedTextViewContainer::~ZTUnderlinedTextViewContainer()
{
    // Still ours when the container never woke.
    if (m_underlined && !m_underlined->superview())
        delete m_underlined.data();
}

ZTUnderlinedTextView* ZTUnderlinedTextViewContainer::underlinedTextView()
{
    // The pointer also turns null if the view is deleted elsewhere; a replacement then starts with
    // the stored settings.
    if (!m_underlined) {
        m_underlined = new ZTUnderlinedTextView(ui::Rect(0, 0, 1, 1));
        m_underlined->setStrokeColor(m_strokeColor);
        m_underlined->setLineYOffset(m_lineYOffset);
        m_underlined->setStrokeWidth(m_strokeWidth);
    }
    return m_underlined;
}

ZTTextView* ZTUnderlinedTextViewContainer::makeCustomTextView()
{
    // Repeated calls return the same view, so settings made before waking are on the one that gets
    // installed.
    return underlinedTextView();
}

void ZTUnderlinedTextViewContainer::setStrokeColor(const ui::Color& color)
{
    m_strokeColor = color;
    underlinedTextView()->setStrokeColor(color);
    // A colour leaves the geometry alone, so a redraw is enough.
    underlinedTextView()->setNeedsDisplay();
}

void ZTUnderlinedTextViewContainer::setLineYOffset(double offset)
{
    m_lineYOffset = offset;
    underlinedTextView()->setLineYOffset(offset);
    underlinedTextView()->setNeedsLayout(true);
}

void ZTUnderlinedTextViewContainer::setStrokeWidth(double width)
{
    m_strokeWidth = width;
    underlinedTextView()->setStrokeWidth(width);
    underlinedTextView()->setNeedsLayout(true);
}

} // namespace windows
