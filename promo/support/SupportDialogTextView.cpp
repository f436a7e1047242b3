/*
 * A plain text editor with a transparent background that draws its own styled placeholder while it
 * holds no text. Each text change updates a stored empty flag, and a flip of that flag repaints
 * the viewport. The paint handler reads the flag and draws the placeholder over the editor's own
 * output, at the inset the typed text uses.
 */
#include "promo/support/SupportDialogTextView.h"

#include <QPainter>
#include <QTextDocument>

#include "platform/ui/text/TextLayout.h"
#include "promo/support/ZTSupportDialogScroller.h"

namespace {

// The document's own margin; the viewport margins make up the rest of the text inset.
constexpr int kDocumentMargin = 4;

} // namespace

SupportDialogTextView::SupportDialogTextView(QWidget* parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next control instead of typing a tab.
    setTabChangesFocus(true);
    setVerticalScrollBar(new ZTSupportDialogScroller(Qt::Vertical, this));
    setHorizontalScrollBar(new ZTSupportDialogScroller(Qt::Horizontal, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(kDocumentMargin);
    // Each margin is the wanted inset less the 4 the document already adds: 11 - 4 = 7 on the
    // right and 13 - 4 = 9 at the bottom.
    setViewportMargins(static_cast<int>(kPlaceholderX) - kDocumentMargin,
        static_cast<int>(kPlaceholderY) - kDocumentMargin, 11 - kDocumentMargin, 13 - kDocumentMargin);
    // The rounded box behind draws the background.
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Window, Qt::transparent);
    setPalette(p);
    setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    // The flag is read directly once, because textChanged only tells of later edits.
    m_isEmpty = toPlainText().isEmpty();
    connect(this, &QPlainTextEdit::textChanged, this, &SupportDialogTextView::updateEmptyState);
}

SupportDialogTextView::~SupportDialogTextView() = default;

void SupportDialogTextView::setIsEmpty(bool empty)
{
    // Only a flip between empty and not empty repaints: the first letter typed does, the second
    // doesn't.
    if (empty == m_isEmpty)
        return;
    m_isEmpty = empty;
    ++m_emptinessRedraws;
    viewport()->update();
}

void SupportDialogTextView::updateEmptyState()
{
    setIsEmpty(toPlainText().isEmpty());
}

void SupportDialogTextView::setPlaceholderAttrString(std::optional<ui::AttributedString> text)
{
    m_placeholder = std::move(text);
    // The flag doesn't change here, so the new placeholder needs its own repaint.
    viewport()->update();
}

void SupportDialogTextView::setTextColor(const ui::Color& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, color.toQColor());
    setPalette(p);
}

void SupportDialogTextView::setInsertionPointColor(const ui::Color& color)
{
    // The caret takes the text colour of its format; keep the typed text's colour separate.
    QPalette p = palette();
    p.setColor(QPalette::Highlight, color.toQColor());
    setPalette(p);
    setCursorWidth(1);
}

void SupportDialogTextView::setTypingAttributes(const ui::TextAttributes& attributes)
{
    // Attributes that aren't set leave the present font or colour as it is.
    if (attributes.font) {
        QFont font = attributes.font->qfont();
        if (attributes.kern)
            font.setLetterSpacing(QFont::AbsoluteSpacing, *attributes.kern);
        setFont(font);
        document()->setDefaultFont(font);
    }
    if (attributes.foregroundColor)
        setTextColor(*attributes.foregroundColor);
}

void SupportDialogTextView::paintEvent(QPaintEvent* event)
{
    // The base paints first, so the placeholder lands on top of it.
    QPlainTextEdit::paintEvent(event);
    if (!m_isEmpty || !m_placeholder || m_placeholder->string().isEmpty())
        return;
    // In a scroll area this event is for the viewport, so the painter has to open on that and not
    // on the editor.
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A viewport narrower than the margin would give a negative width, so it stops at 0.
    const double width = std::max(0.0, viewport()->width() - double(kDocumentMargin));
    ui::TextLayout layout(*m_placeholder, width, ui::UsesLineFragmentOrigin, false);
    // The viewport already starts kPlaceholderX - 4 in, so 4 more puts the placeholder where typed
    // text begins.
    layout.draw(painter, QPointF(kDocumentMargin, kDocumentMargin));
}
