/*
 * Sets up a borderless, left-aligned link whose title passes through a text style when one is set.
 */
#include "diskaccess/views/ZTCustomLinkButton.h"

#include "foundation/text/AttributedStringGenerator.h"

namespace diskaccess {

ZTCustomLinkButton::ZTCustomLinkButton(const ui::Rect& frame) : ui::Button(frame)
{
    setBordered(false);
    setAlignment(ui::TextAlignment::Left);
}

void ZTCustomLinkButton::setLinkTitle(const QString& text)
{
    // The plain title goes first because title() is read back for the styled one.
    setTitle(text);
    if (m_style)
        setAttributedTitle(m_style->convertString(title()));
}

void ZTCustomLinkButton::resetCursorRects()
{
    addCursorRect(bounds(), ui::Cursor::pointingHand());
}

} // namespace diskaccess
