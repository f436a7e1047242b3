/*
 * Keeps a label's text style, cursor and vertical position in step with the pointer, and hands a
 * press to the click action. The framework's tracking callbacks lead to updateTrackingArea, which
 * replaces the tracked region and then plays an enter or exit itself, so the hover flag is right
 * even if the pointer never moves. Enter and exit set that flag, and updateStyle turns it into one
 * of two text styles.
 */
#include "diskusage/controls/ClickableHoverableTextfield.h"

namespace diskusage {

ClickableHoverableTextfield::ClickableHoverableTextfield(const ui::Rect& frame) : ui::TextField(frame, Kind::label)
{
    setEditable(false);
    setSelectable(false);
    setBordered(false);
    setBezeled(false);
    setDrawsBackground(false);
}

void ClickableHoverableTextfield::setUseCursor(std::optional<ui::Cursor> cursor)
{
    m_useCursor = std::move(cursor);
    // Makes the framework ask for cursor rectangles again; the new cursor is only put in place by
    // resetCursorRects.
    invalidateCursorRects();
}

void ClickableHoverableTextfield::awakeFromNib()
{
    updateTrackingArea();
}

void ClickableHoverableTextfield::updateTrackingAreas()
{
    ui::TextField::updateTrackingAreas();
    updateTrackingArea();
}

void ClickableHoverableTextfield::resetCursorRects()
{
    ui::TextField::resetCursorRects();
    if (m_useCursor)
        addCursorRect(bounds(), *m_useCursor);
}

void ClickableHoverableTextfield::updateTrackingArea()
{
    // The area is built from the bounds of this moment, so a changed size needs a new one; the old
    // one goes first to avoid doubled events.
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea);
    m_trackingArea = std::make_shared<ui::TrackingArea>(bounds(),
        ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::MouseMoved | ui::TrackingArea::ActiveInKeyWindow,
        this);
    addTrackingArea(m_trackingArea);
    // Settle the look at once instead of waiting for the pointer to move.
    if (window()) {
        const ui::Event none;
        if (bounds().containsPoint(mouseLocationInView()))
            mouseEntered(none);
        else
            mouseExited(none);
    }
}

void ClickableHoverableTextfield::updateStyle()
{
    // Without a style for the current state the text keeps the look it has.
    const auto& style = m_hovered ? m_hoveredStyle : m_mainStyle;
    if (style)
        setAttributedStringValue(style->convertString(stringValue()));
}

void ClickableHoverableTextfield::moveToOrigin(double offset)
{
    if (!m_originYNumber)
        return;
    // The offset counts from the stored origin, not from the current frame, so repeated enters
    // don't add up: with an origin of 10, entering gives 11 each time and leaving gives 10.
    setFrameOrigin(ui::Point(frame().origin.x, static_cast<float>(*m_originYNumber + offset)));
}

void ClickableHoverableTextfield::mouseEntered(const ui::Event& event)
{
    ui::TextField::mouseEntered(event);
    if (!m_trackingEnabled)
        return;
    m_hovered = true;
    updateStyle();
    moveToOrigin(1);
}

void ClickableHoverableTextfield::mouseExited(const ui::Event& event)
{
    ui::TextField::mouseExited(event);
    // Not guarded by the tracking switch, unlike entering, so a hover begun before tracking was
    // turned off can still end.
    m_hovered = false;
    updateStyle();
    moveToOrigin(0);
}

void ClickableHoverableTextfield::mouseMoved(const ui::Event&)
{
    updateStyle();
}

void ClickableHoverableTextfield::mouseDragged(const ui::Event&) {}

void ClickableHoverableTextfield::mouseDown(const ui::Event&)
{
    if (m_disabled)
        return;
    if (m_clickAction)
        m_clickAction(this);
    updateStyle();
}

void ClickableHoverableTextfield::viewDidHide()
{
    ui::TextField::viewDidHide();
    // Hiding ends the hover without waiting for an exit event.
    m_hovered = false;
    updateStyle();
}

void ClickableHoverableTextfield::viewDidUnhide()
{
    ui::TextField::viewDidUnhide();
    m_hovered = false;
    updateStyle();
}

} // namespace diskusage
