/*
 * Shows an attributed string through a cached TextLayout, or hosts a QTextEdit over it while
 * editable. Drawing, measuring and hit testing go through layoutForWidth, which builds the layout
 * on demand; changes to text, inset or link attributes must reset m_layout first. Points are moved
 * by the inset on their way into the layout, and rectangles on their way out. Link clicks are put
 * together from mouseDown and mouseUp, then go to the delegate and, if it declines, to the
 * desktop.
 */
#include "platform/ui/controls/TextView.h"

#include "platform/desktop/Workspace.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/text/TextLayout.h"

#include <QTextEdit>

namespace ui {

TextView::TextView(const Rect& frame) : View(frame) {}
// Defined here because the header only declares TextLayout, and the unique_ptr needs the full type
// to delete it.
TextView::~TextView() = default;

void TextView::setAttributedString(const AttributedString& text)
{
    // m_text is assigned before the editor is filled: setPlainText fires textChanged, whose
    // handler finds equal text and returns without telling the delegate.
    m_text = text;
    m_layout.reset();
    if (m_edit && m_edit->toPlainText() != text.string())
        m_edit->setPlainText(text.string());
    invalidateIntrinsicContentSize();
    invalidateCursorRects();
    setNeedsDisplay();
}

QString TextView::string() const
{
    return m_text.string();
}

void TextView::setString(const QString& text)
{
    TextAttributes a;
    // The first character's attributes carry over to the whole new string: if it is bold, all of
    // the new text is bold. Empty text offers none, so the defaults apply.
    if (m_text.length() > 0)
        a = m_text.attributesAt(0);
    setAttributedString(AttributedString(text, a));
}

void TextView::setEditable(bool on)
{
    m_editable = on;
    if (on && !m_edit) {
        m_edit = new QTextEdit;
        m_edit->setFrameShape(QFrame::NoFrame);
        // Pasted rich text arrives as plain characters, matching the single set of attributes the
        // handler below applies.
        m_edit->setAcceptRichText(false);
        m_edit->setPlainText(m_text.string());
        connect(m_edit, &QTextEdit::textChanged, this, [this] {
            if (m_edit->toPlainText() == m_text.string())
                return;
            TextAttributes a;
            if (m_text.length() > 0)
                a = m_text.attributesAt(0);
            // An edit rebuilds the whole text with the first character's attributes, so differing
            // runs further on are lost.
            m_text = AttributedString(m_edit->toPlainText(), a);
            m_layout.reset();
            if (m_delegate)
                m_delegate->textDidChange(*this);
        });
        m_editHost = embedWidget(m_edit, bounds());
    } else if (!on && m_edit) {
        // Typed text survives the editor, as the handler has already copied it to m_text.
        delete m_editHost;
        m_editHost = nullptr;
        m_edit = nullptr;
    }
    setNeedsDisplay();
}

void TextView::setTextContainerInset(Size inset)
{
    m_inset = inset.sanitized();
    // The inset narrows the width available to text, so the layout is built anew.
    m_layout.reset();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void TextView::setLinkTextAttributes(const std::optional<TextAttributes>& attributes)
{
    m_linkAttributes = attributes;
    m_layout.reset();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

AttributedString TextView::displayedString() const
{
    if (!m_linkAttributes)
        return m_text;
    // The link attributes go onto a copy, so m_text keeps its own and they can be changed or
    // removed later.
    MutableAttributedString shown(m_text);
    m_text.enumerateAttributes({0, m_text.length()}, [&](const TextAttributes& a, TextRange range, bool&) {
        if (a.link)
            shown.addAttributes(*m_linkAttributes, range);
    });
    return shown;
}

const TextLayout& TextView::layoutForWidth() const
{
    // The inset counts on both sides: a 200 wide frame with an inset of 5 leaves 190, and an inset
    // of 120 gives 0 rather than a negative width.
    const double width = std::max(0.0, frame().width() - 2 * m_inset.width);
    // A resize is noticed here by the changed width; nothing else is compared. The returned
    // reference lasts until the layout is reset or rebuilt.
    if (!m_layout || m_layoutWidth != width) {
        m_layout = std::make_unique<TextLayout>(m_linkAttributes ? displayedString() : m_text, width);
        m_layoutWidth = width;
    }
    return *m_layout;
}

Point TextView::toTextPoint(Point p) const
{
    // With an inset of 5 by 8, the view point (15, 20) becomes (10, 12) in the layout.
    return Point(p.x - m_inset.width, p.y - m_inset.height);
}

int TextView::characterIndexForPoint(Point point) const
{
    return layoutForWidth().characterIndexAt(toTextPoint(point));
}

std::optional<QUrl> TextView::linkAtPoint(Point point) const
{
    return layoutForWidth().linkAt(toTextPoint(point));
}

Rect TextView::boundingRectForCharacter(int index) const
{
    return layoutForWidth().boundingRectForCharacter(index).offsetBy(m_inset.width, m_inset.height);
}

Size TextView::usedSize() const
{
    const Size s = layoutForWidth().usedSize();
    return Size(s.width + 2 * m_inset.width, s.height + 2 * m_inset.height);
}

void TextView::sizeToFitHeight()
{
    // The height follows from the current width, so set the width first. Rounding up keeps the
    // last line whole: 40.2 becomes 41.
    setFrameSize(Size(frame().width(), std::ceil(usedSize().height)));
}

Size TextView::intrinsicContentSize() const
{
    return Size(NoIntrinsicMetric, std::ceil(usedSize().height));
}

void TextView::drawRect(const Rect&)
{
    GraphicsContext* context = GraphicsContext::current();
    if (!context)
        return;
    if (m_drawsBackground)
        context->fillRect(bounds(), m_background);
    // The editor shows the text itself; drawing the layout too would double it.
    if (m_edit)
        return;
    // The view is flipped, so the painter's space is Qt's own here.
    layoutForWidth().draw(context->painter(), QPointF(m_inset.width, m_inset.height));
}

void TextView::clickLink(const QUrl& link, int index)
{
    if (m_delegate && m_delegate->clickedOnLink(*this, link, index))
        return;
    // Links of other schemes, such as file, open nothing unless the delegate handles them.
    const QString scheme = link.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        platform::Workspace::shared().openURL(link);
}

void TextView::mouseDown(const Event& event)
{
    const Point p = convertPointFromView(event.locationInWindow(), nullptr);
    m_pressedLink = linkAtPoint(p);
    // The index of the press is kept for the delegate, even if the release lands on another
    // character of the link.
    m_pressedIndex = m_pressedLink ? characterIndexForPoint(p) : -1;
    // A press on a link stays here; other presses get the base handling.
    if (!m_pressedLink)
        View::mouseDown(event);
}

void TextView::mouseUp(const Event& event)
{
    const Point p = convertPointFromView(event.locationInWindow(), nullptr);
    const auto link = linkAtPoint(p);
    // A click is a press and a release on the same link.
    if (m_pressedLink && link && *link == *m_pressedLink)
        clickLink(*link, m_pressedIndex);
    // Cleared after each release, so a press counts for one click at most.
    m_pressedLink.reset();
}

void TextView::mouseMoved(const Event& event)
{
    const Point p = convertPointFromView(event.locationInWindow(), nullptr);
    const auto link = linkAtPoint(p);
    setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Off a link the empty string removes the tool tip.
    setToolTip(link && m_linkToolTips ? link->toString() : QString());
    View::mouseMoved(event);
}

void TextView::resetCursorRects()
{
    // No rectangles are registered: mouseMoved picks the cursor from the link under the pointer,
    // so the view needs the move events.
    setAcceptsMouseMovedEvents(true);
}

} // namespace ui
