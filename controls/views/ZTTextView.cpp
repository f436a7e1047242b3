/*
 * Text that can be selected only while the pointer is over a link, so the selectable flag and the
 * cursor are switched together. A mouse move goes to the base class first and then tests the
 * pointer against the laid-out text and single characters. The view also observes its current
 * window becoming key and tests the pointer again then, as no mouse move need follow. That
 * observer captures the bare view, so its token has to be removed before the view is gone.
 */
#include "controls/views/ZTTextView.h"

#include "platform/core/NotificationCenter.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/ui/app/Window.h"

namespace controls {

ZTTextView::ZTTextView(const ui::Rect& frame) : ui::TextView(frame)
{
    setSelectable(false);
}

ZTTextView::~ZTTextView()
{
    if (m_becomeKeyToken.isValid())
        platform::NotificationCenter::defaultCenter().removeObserver(m_becomeKeyToken);
}

bool ZTTextView::isLinkAtPoint(ui::Point point) const
{
    const int length = attributedString().length();
    if (length == 0)
        return false;
    const ui::Size inset = textContainerInset();
    const ui::Size used = usedSize();
    // The inset is taken off both sides: an inset of 5 by 5 and a used size of 110 by 30 leave 100
    // by 20 starting at (5, 5).
    const ui::Rect usedRect(inset.width, inset.height, used.width - 2 * inset.width, used.height - 2 * inset.height);
    if (!usedRect.containsPoint(point))
        return false;
    // The character whose glyph lies under the point: the nearest insertion point's either side.
    const int index = characterIndexForPoint(point);
    for (int candidate : {index, index - 1}) {
        // In a text of 5 characters a point near the end can give index 5; that is skipped and
        // character 4 is tested.
        if (candidate < 0 || candidate >= length)
            continue;
        if (!boundingRectForCharacter(candidate).containsPoint(point))
            continue;
        return attributedString().attributesAt(candidate).link.has_value();
    }
    return false;
}

void ZTTextView::updateCursorForPoint(ui::Point point)
{
    const bool link = isLinkAtPoint(point);
    setSelectable(link);
    setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ZTTextView::updateCursorForMouseLocation()
{
    if (!window())
        return;
    updateCursorForPoint(mouseLocationInView());
}

void ZTTextView::updateCursorWhenWindowBecomesKey()
{
    // The block runs later on the main queue, when the view may be destroyed or out of its window.
    QPointer<ZTTextView> self(this);
    platform::dispatch::main().async([self] {
        if (!self || !self->window())
            return;
        // Only switches the link state on; away from a link the cursor is left as it is.
        if (self->isLinkAtPoint(self->mouseLocationInView())) {
            self->setSelectable(true);
            self->setCursor(Qt::PointingHandCursor);
        }
    });
}

void ZTTextView::mouseMoved(const ui::Event& event)
{
    ui::TextView::mouseMoved(event);
    updateCursorForMouseLocation();
}

void ZTTextView::viewDidMoveToWindow()
{
    ui::TextView::viewDidMoveToWindow();
    ui::Window* w = window();
    // One registration, for the current window only.
    if (m_observedWindow.data() == w && m_becomeKeyToken.isValid())
        return;
    auto& center = platform::NotificationCenter::defaultCenter();
    if (m_becomeKeyToken.isValid())
        center.removeObserver(m_becomeKeyToken);
    m_becomeKeyToken = {};
    m_observedWindow = w;
    if (!w)
        return;
    m_becomeKeyToken = center.addObserver(this, ui::WindowDidBecomeKeyNotification, w,
        [this](const platform::Notification&) { updateCursorWhenWindowBecomesKey(); });
}

} // namespace controls
