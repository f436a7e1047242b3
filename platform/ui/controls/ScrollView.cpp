/*
 * Wraps a QScrollArea around a flipped host view that in turn holds the document view. Resize
 * events of the document and the viewport arrive in eventFilter(), which calls syncHostSize() to
 * fit the host to the document, and the scroll bars follow the host. The document sits at the
 * host's origin, so scroll bar values are also Qt coordinates inside the document. The scrolling
 * methods rely on that and convert between those and the document's own coordinates with
 * toQtLocal() and fromQtLocal().
 */
#include "platform/ui/controls/ScrollView.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace ui {

namespace {

// Holds the document view; flipped so the document's top sits at the top of the area.
class DocumentHost : public View {
public:
    // The host takes its size from the document, so resizing the host must not resize the document
    // in return.
    DocumentHost() : View(Rect()) { setAutoresizesSubviews(false); }
    bool isFlipped() const override { return true; }
};

} // namespace

ScrollView::ScrollView(const Rect& frame) : View(frame), m_area(new QScrollArea), m_host(new DocumentHost)
{
    // The area must leave the host's size alone, since syncHostSize() sets it.
    m_area->setWidgetResizable(false);
    // The scroll area is no stop of its own: the controls in it are.
    m_area->setFocusPolicy(Qt::NoFocus);
    m_area->setFrameShape(QFrame::NoFrame);
    m_host->setAutoresizingMask(MaxXMargin | MinYMargin);
    m_area->setWidget(m_host);
    // A viewport resize, for example when a scroll bar appears, has to refit a width-sizable
    // document.
    m_area->viewport()->installEventFilter(this);
    embedWidget(m_area, bounds());
    // Both bars share this handler, so a scroll that changes both values emits didScroll twice.
    auto scrolled = [this] { Q_EMIT didScroll(); };
    connect(m_area->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    connect(m_area->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    updatePolicies();
    setDrawsBackground(true);
}

ScrollView::~ScrollView() = default;

ScrollView* ScrollView::enclosingScrollView(const QWidget* view)
{
    // The search starts at the parent, so for a scroll view it finds the one around it, not
    // itself. A null view gives null.
    for (QWidget* w = view ? view->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* s = qobject_cast<ScrollView*>(w))
            return s;
    return nullptr;
}

void ScrollView::setDocumentView(View* view)
{
    // Setting the current document again must stop here, or the view would be deleted and then
    // used.
    if (view == m_document)
        return;
    if (m_document) {
        // The filter comes off first, so events sent during the deletion do not reach
        // syncHostSize().
        m_document->removeEventFilter(this);
        delete m_document.data();
    }
    m_document = view;
    if (view) {
        m_host->addSubview(view);
        view->setFrameOrigin(Point(0, 0));
        view->installEventFilter(this);
    }
    // Needed for a null view too: the host then shrinks to nothing and there is nothing left to
    // scroll.
    syncHostSize();
}

void ScrollView::syncHostSize()
{
    if (!m_document) {
        m_host->setFrameSize(Size(0, 0));
        return;
    }
    const Size viewport(m_area->viewport()->width(), m_area->viewport()->height());
    if (m_document->autoresizingMask() & WidthSizable) {
        const Size s = m_document->frame().size;
        // Setting the width sends another resize event, which leads back here through
        // eventFilter(). The second time the widths match, and that ends the recursion.
        if (s.width != viewport.width)
            m_document->setFrameSize(Size(viewport.width, s.height));
    }
    const Size s = m_document->frame().size;
    m_host->setFrame(Rect(0, 0, s.width, s.height));
    // Rounds up to whole pixels: a document 100.4 high gets a host of 101, so its last partial row
    // can still be scrolled into view.
    m_host->resize(int(std::ceil(s.width)), int(std::ceil(s.height)));
}

bool ScrollView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == m_document || watched == m_area->viewport()))
        syncHostSize();
    return View::eventFilter(watched, event);
}

void ScrollView::updatePolicies()
{
    // A scroller that is switched off stays hidden whatever m_autohides says; the flag decides
    // just between "as needed" and "always on".
    auto policy = [this](bool on) {
        if (!on)
            return Qt::ScrollBarAlwaysOff;
        return m_autohides ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    };
    m_area->setVerticalScrollBarPolicy(policy(m_vertical));
    m_area->setHorizontalScrollBarPolicy(policy(m_horizontal));
}

void ScrollView::setHasVerticalScroller(bool on)
{
    m_vertical = on;
    updatePolicies();
}
void ScrollView::setHasHorizontalScroller(bool on)
{
    m_horizontal = on;
    updatePolicies();
}
void ScrollView::setAutohidesScrollers(bool on)
{
    m_autohides = on;
    updatePolicies();
}

void ScrollView::setDrawsBackground(bool on)
{
    m_drawsBackground = on;
    QPalette pal = m_area->viewport()->palette();
    pal.setColor(QPalette::Window, on ? m_background.toQColor() : QColor(Qt::transparent));
    m_area->viewport()->setPalette(pal);
    m_area->viewport()->setAutoFillBackground(on);
    m_area->setAutoFillBackground(false);
}

void ScrollView::setBackgroundColor(const Color& color)
{
    m_background = color;
    // Applies the colour through the current on/off state. While drawing is off the colour is
    // merely stored, and it shows once drawing is turned on.
    setDrawsBackground(m_drawsBackground);
}

void ScrollView::setBorderType(BorderType type)
{
    m_border = type;
    // Line, bezel and groove borders share one frame shape; m_border still remembers which was
    // asked for.
    m_area->setFrameShape(type == BorderType::NoBorder ? QFrame::NoFrame : QFrame::StyledPanel);
}

Size ScrollView::contentSize() const
{
    return Size(m_area->viewport()->width(), m_area->viewport()->height());
}

Rect ScrollView::documentVisibleRect() const
{
    if (!m_document)
        return Rect();
    const QRect visible(m_area->horizontalScrollBar()->value(), m_area->verticalScrollBar()->value(),
        m_area->viewport()->width(), m_area->viewport()->height());
    // Limits the result to the document: a viewport 300 high over a document 200 high reports 200,
    // not 300.
    const QRect inDoc = visible.intersected(QRect(QPoint(), m_document->size()));
    return m_document->fromQtLocal(QRectF(inDoc));
}

void ScrollView::scrollToPoint(Point point)
{
    if (!m_document)
        return;
    // The point is the visible rect's origin: its top-left in Qt terms for a flipped document,
    // its bottom-left otherwise.
    const Rect r(point, contentSize());
    // Converting a whole viewport-sized rect gives the right top edge for both orientations. In an
    // unflipped document 1000 high with a viewport of 200, point y = 800 covers 800 to 1000, so
    // the bar goes to 0.
    const QRectF q = m_document->toQtLocal(r);
    // QScrollBar keeps the value within its range, so points beyond the document stop at its edge.
    m_area->horizontalScrollBar()->setValue(int(std::round(q.left())));
    m_area->verticalScrollBar()->setValue(int(std::round(q.top())));
}

void ScrollView::scrollRectToVisible(const Rect& rect)
{
    if (!m_document)
        return;
    const QRectF q = m_document->toQtLocal(rect);
    const QRect visible(m_area->horizontalScrollBar()->value(), m_area->verticalScrollBar()->value(),
        m_area->viewport()->width(), m_area->viewport()->height());
    // Moves no further than needed. With 100 to 300 visible, a rect from 350 to 380 scrolls to 380
    // - 200 = 180, and one from 50 to 80 scrolls to 50. A rect already in view changes nothing,
    // and one reaching out on both sides is aligned at its top. The sums use top plus height
    // because QRect::bottom() is one less.
    int top = visible.top();
    if (q.top() < visible.top())
        top = int(std::floor(q.top()));
    else if (q.bottom() > visible.top() + visible.height())
        top = int(std::ceil(q.bottom())) - visible.height();
    int left = visible.left();
    if (q.left() < visible.left())
        left = int(std::floor(q.left()));
    else if (q.right() > visible.left() + visible.width())
        left = int(std::ceil(q.right())) - visible.width();
    m_area->verticalScrollBar()->setValue(top);
    m_area->horizontalScrollBar()->setValue(left);
}

void ScrollView::scrollToTop()
{
    // Zero is the top in Qt terms, whether the document is flipped or not. The horizontal position
    // is kept.
    m_area->verticalScrollBar()->setValue(0);
}

} // namespace ui
