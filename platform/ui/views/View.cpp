/*
 * Implements a view as a QWidget that keeps its own frame and bounds, y-up unless the view is
 * flipped. setFrame() hands Qt a rounded top-left rectangle through applyQtGeometry(), and the
 * resize and move handlers compare against that rectangle to recognise the view's own changes. Qt
 * input goes through deliver() to handlers such as mouseDown(), whose defaults ignore the event so
 * that Qt offers it to the parent. Layout requests are queued and served from the topmost
 * superview that needs layout. One static registry links top-level widgets to windows.
 */
#include "platform/ui/views/View.h"

#include "platform/core/NotificationCenter.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/layout/LayoutEngine.h"
#include "platform/ui/views/FlippedHostView.h"
#include "platform/ui/views/KeyViewLoop.h"
#include "platform/ui/views/LayoutLoopGuard.h"

namespace ui {

namespace {

// Shared by all views and keyed by top-level widget. The Window pointers are not owned; an entry
// goes when its widget is destroyed or unregistered.
QHash<const QWidget*, Window*>& windowRegistry()
{
    static QHash<const QWidget*, Window*> registry;
    return registry;
}

// Counts clicks ourselves: Qt reports at most a double click.
struct ClickCounter {
    quint64 lastTimestamp = 0;
    QPointF position;
    QPointer<QWidget> window;
    Qt::MouseButton button = Qt::NoButton;
    int count = 0;

    // Event timestamps, not the wall clock: synthesised and replayed clicks count the same.
    int press(const QMouseEvent* e, QWidget* target)
    {
        const QPointF pos = e->globalPosition();
        QWidget* top = target ? target->window() : nullptr;
        // The order of the timestamps is tested before the subtraction, which is unsigned and
        // would wrap. A press 4 pixels away on each axis still counts on; one 5 pixels away starts
        // again at 1.
        const bool again = count > 0 && e->timestamp() >= lastTimestamp
            && e->timestamp() - lastTimestamp <= quint64(QApplication::doubleClickInterval()) && e->button() == button
            && top == window && std::abs(pos.x() - position.x()) <= 4 && std::abs(pos.y() - position.y()) <= 4;
        count = again ? count + 1 : 1;
        // Qt only reports a double click within its own interval: it is at least the second.
        if (e->type() == QEvent::MouseButtonDblClick)
            count = std::max(count, 2);
        button = e->button();
        position = pos;
        window = top;
        lastTimestamp = e->timestamp();
        return count;
    }
};

ClickCounter& clickCounter()
{
    static ClickCounter counter;
    return counter;
}

int roundEdge(double v)
{
    return int(std::lround(sanitized(v)));
}

QRect alignedRect(const QRectF& r)
{
    const int left = roundEdge(r.left()), top = roundEdge(r.top());
    const int right = roundEdge(r.right()), bottom = roundEdge(r.bottom());
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

// The views directly below w, looking through plain widgets in between.
template <typename F>
void forEachNearestView(const QWidget* w, const F& f)
{
    for (QObject* o : w->children()) {
        if (auto* v = qobject_cast<View*>(o))
            f(v);
        else if (o->isWidgetType())
            forEachNearestView(static_cast<QWidget*>(o), f);
    }
}

} // namespace

View::View(const Rect& frame) : QWidget(nullptr), m_frame(frame.standardized())
{
    setAttribute(Qt::WA_NoSystemBackground);
    // Geometry is ours: Qt only learns it from applyQtGeometry.
    QWidget::resize(alignedRect(QRectF(0, 0, m_frame.size.width, m_frame.size.height)).size());
}

View::~View()
{
    unregisterWindow(this);
}

// ---------------------------------------------------------------------------------------------
// Geometry

Size View::superviewSize() const
{
    if (View* s = superview())
        return s->bounds().size;
    if (QWidget* p = parentWidget())
        return Size(p->width(), p->height());
    return Size();
}

QPointF View::toQtLocal(Point p) const
{
    // For an unflipped view 100 high with a bounds origin of y 20, the point y 30 lies 10 above
    // the bottom edge and so at Qt y 90. fromQtLocal() is the exact reverse.
    const double x = p.x - m_boundsOrigin.x;
    const double y = p.y - m_boundsOrigin.y;
    return isFlipped() ? QPointF(x, y) : QPointF(x, height() - y);
}

Point View::fromQtLocal(const QPointF& p) const
{
    const double y = isFlipped() ? p.y() : height() - p.y();
    return Point(p.x() + m_boundsOrigin.x, y + m_boundsOrigin.y);
}

QRectF View::toQtLocal(const Rect& r) const
{
    const Rect s = r.standardized();
    const QPointF a = toQtLocal(s.origin);
    const QPointF b = toQtLocal(Point(s.maxX(), s.maxY()));
    // Without a flip the first corner is the lower one in Qt's space, so the rectangle comes out
    // upside down until normalized.
    return QRectF(a, b).normalized();
}

Rect View::fromQtLocal(const QRectF& r) const
{
    const Point a = fromQtLocal(r.topLeft());
    const Point b = fromQtLocal(r.bottomRight());
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

void View::applyQtGeometry()
{
    QRectF target;
    if (View* s = superview()) {
        target = s->toQtLocal(m_frame);
    } else if (QWidget* p = parentWidget(); p && !isWindow()) {
        // A plain parent widget is an unflipped superview of its size.
        target = QRectF(m_frame.origin.x, p->height() - m_frame.maxY(), m_frame.size.width, m_frame.size.height);
    } else {
        // A window keeps the position it has; below, its size alone is applied.
        target = QRectF(QWidget::pos(), QSizeF(m_frame.size.width, m_frame.size.height));
    }
    const QRect r = alignedRect(target);
    // Both marks are set before Qt is told, because a visible widget gets its resize and move
    // events inside setGeometry(). For a hidden one Qt holds them back until it is shown, when the
    // flag is clear again and the recorded rectangle has to identify them. Otherwise the handlers
    // would read the rounded rectangle back and a frame width of 10.4 would become 10.
    m_appliedGeometry = r;
    m_applyingGeometry = true;
    if (isWindow())
        QWidget::resize(r.size());
    else if (geometry() != r)
        setGeometry(r);
    m_applyingGeometry = false;
}

void View::syncSubviewGeometry()
{
    for (View* v : subviews())
        v->applyQtGeometry();
}

void View::setFrame(const Rect& frame)
{
    const Rect f = frame.standardized();
    const Size oldSize = m_frame.size;
    const bool moved = !(f.origin == m_frame.origin);
    m_frame = f;
    applyQtGeometry();
    // A change of size covers a move as well, since frameSizeChanged() does all that the other
    // branch does except report viewMoved().
    if (!(oldSize == f.size)) {
        frameSizeChanged(oldSize);
    } else if (moved) {
        syncLayerGeometry();
        LayoutEngine::viewMoved(*this);
        updateTrackingAreas();
    }
    // Posted last, so that observers find the subviews and tracking areas already updated.
    if (moved || !(oldSize == f.size))
        postFrameChanged();
}

void View::postFrameChanged()
{
    if (m_postsFrameChanged)
        platform::NotificationCenter::defaultCenter().post(ViewFrameDidChangeNotification, this);
}

void View::setFrameOrigin(Point origin)
{
    setFrame(Rect(origin, m_frame.size));
}

void View::setFrameSize(Size size)
{
    setFrame(Rect(m_frame.origin, size));
}

// m_frame already has the new size here. The old one is passed along because the autoresizing
// shares are worked out from it.
void View::frameSizeChanged(Size oldSize)
{
    LayoutEngine::geometryChanged(*this);
    syncLayerGeometry();
    if (m_autoresizesSubviews)
        resizeSubviewsWithOldSize(oldSize);
    // Every child's top-left position depends on this height, whatever its mask.
    syncSubviewGeometry();
    setNeedsDisplay(true);
    setNeedsLayout(true);
    invalidateCursorRects();
    updateTrackingAreas();
}

void View::setBoundsOrigin(Point origin)
{
    if (m_boundsOrigin == origin)
        return;
    m_boundsOrigin = origin;
    LayoutEngine::geometryChanged(*this);
    syncLayerGeometry();
    // The subviews keep their frames, but their widgets shift: in a flipped view, raising the
    // origin's y from 0 to 20 moves them 20 up.
    syncSubviewGeometry();
    setNeedsDisplay(true);
    updateTrackingAreas();
}

void View::resizeSubviewsWithOldSize(Size oldSize)
{
    for (View* v : subviews())
        v->resizeWithOldSuperviewSize(oldSize);
}

void View::resizeWithOldSuperviewSize(Size oldSuperviewSize)
{
    const unsigned mask = m_autoresizingMask;
    if (mask == NotSizable)
        return;
    const Size newSize = superviewSize();
    // Shares a size change among the flexible parts of one axis in proportion, as the platform does.
    auto axis = [](double delta, double origin, double size, double oldSuper, bool minFlex, bool sizeFlex, bool maxFlex,
                    double& outOrigin, double& outSize) {
        outOrigin = origin;
        outSize = size;
        const int parts = int(minFlex) + int(sizeFlex) + int(maxFlex);
        if (parts == 0 || delta == 0)
            return;
        // The margin on the far side is not stored anywhere; it is what the old superview size
        // leaves over.
        const double maxMargin = oldSuper - origin - size;
        // Take a superview growing from 200 to 300 with a view at 50, 100 wide. If just the width
        // is flexible, total is 100 and the view becomes 200 wide. If the far margin is flexible
        // too, total is 150 and the width takes two thirds of the 100, ending near 166.7.
        double total = (minFlex ? origin : 0) + (sizeFlex ? size : 0) + (maxFlex ? maxMargin : 0);
        double minShare, sizeShare;
        if (total > 0) {
            minShare = minFlex ? delta * origin / total : 0;
            sizeShare = sizeFlex ? delta * size / total : 0;
        } else {
            // With nothing to be in proportion to, such as a zero width that alone is flexible,
            // the change is split evenly, which also avoids dividing by zero.
            minShare = minFlex ? delta / parts : 0;
            sizeShare = sizeFlex ? delta / parts : 0;
        }
        outOrigin = origin + minShare;
        // A superview that shrinks by more than the view can give leaves it at size 0, not below.
        outSize = std::max(0.0, size + sizeShare);
    };
    double x, w, y, h;
    axis(newSize.width - oldSuperviewSize.width, m_frame.origin.x, m_frame.size.width, oldSuperviewSize.width,
        mask & MinXMargin, mask & WidthSizable, mask & MaxXMargin, x, w);
    const bool superFlipped = superview() && superview()->isFlipped();
    // The margins are named for a y-up space: MinY is the bottom margin unless flipped.
    const bool bottomFlex = superFlipped ? (mask & MaxYMargin) : (mask & MinYMargin);
    const bool topFlex = superFlipped ? (mask & MinYMargin) : (mask & MaxYMargin);
    // Whichever way the superview is flipped, the first margin passed is the one at the low y end,
    // where the frame's origin is measured from.
    axis(newSize.height - oldSuperviewSize.height, m_frame.origin.y, m_frame.size.height, oldSuperviewSize.height,
        superFlipped ? topFlex : bottomFlex, mask & HeightSizable, superFlipped ? bottomFlex : topFlex, y, h);
    // Going through setFrame() lets the change travel on to this view's own subviews.
    setFrame(Rect(x, y, w, h));
}

Rect View::visibleRect() const
{
    // Clips against one superview after another and converts back each time, so the result stays
    // in this view's coordinates. Hidden state plays no part, and the walk ends at a plain parent
    // widget without clipping to it.
    Rect visible = bounds();
    for (View* s = superview(); s; s = s->superview()) {
        const Rect inSuper = convertRectToView(visible, s).intersection(s->bounds());
        if (inSuper.isEmpty())
            return Rect();
        visible = convertRectFromView(inSuper, s);
    }
    return visible;
}

// ---------------------------------------------------------------------------------------------
// Hierarchy

View* View::superview() const
{
    // Null also when the parent is a plain widget, so a walk along superviews ends there even if
    // more views lie above it.
    return qobject_cast<View*>(parentWidget());
}

std::vector<View*> View::subviews() const
{
    // The result is a copy in stacking order, back to front. hitTest() reads it from the end, and
    // callers may restack views while they go through it.
    std::vector<View*> result;
    for (QObject* o : children()) {
        if (auto* v = qobject_cast<View*>(o))
            result.push_back(v);
    }
    return result;
}

void View::addSubview(View* view)
{
    addSubview(view, Ordering::Above, nullptr);
}

void View::addSubview(View* view, Ordering ordering, View* relativeTo)
{
    // Adding a view to itself or to one of its own descendants would close a loop in the tree.
    if (!view || view == this || isDescendantOf(view))
        return;
    // The two notices go out while the old parent is still in place. A view that is already a
    // subview here skips them and is merely restacked.
    if (view->superview() != this) {
        view->viewWillMoveToSuperview(this);
        view->notifyWillMoveToWindow(window());
        view->setParent(this);
    }
    if (relativeTo && relativeTo->superview() == this && relativeTo != view) {
        if (ordering == Ordering::Below) {
            view->stackUnder(relativeTo);
        } else {
            view->raise();
            // Above relativeTo: every sibling that was above it goes back on top.
            bool above = false;
            // With A, B, C and a new V above A, raising V gives A, B, C, V; raising B and then C
            // gives A, V, B, C, their own order kept.
            for (View* s : subviews()) {
                if (s == relativeTo) {
                    above = true;
                    continue;
                }
                if (above && s != view)
                    s->raise();
            }
        }
    } else if (ordering == Ordering::Below) {
        view->lower();
    } else {
        view->raise();
    }
    view->applyQtGeometry();
    // setParent() hides a widget, so the wanted state is applied again. The base class is called
    // directly because the override would treat this as a change by the caller and send its
    // notices.
    view->QWidget::setVisible(!view->m_hidden);
    view->parentChanged();
    view->viewDidMoveToSuperview();
}

void View::removeFromSuperview()
{
    if (!parentWidget())
        return;
    viewWillMoveToSuperview(nullptr);
    notifyWillMoveToWindow(nullptr);
    // Qt leaves the widget hidden after this, so it does not pop up as a window. No parent owns
    // the view any more, so deleting it is up to the caller.
    setParent(nullptr);
    parentChanged();
    viewDidMoveToSuperview();
}

bool View::isDescendantOf(const View* view) const
{
    for (const View* v = this; v; v = v->superview())
        if (v == view)
            return true;
    return false;
}

View* View::embedWidget(QWidget* widget, const Rect& frame, unsigned autoresizingMask)
{
    auto* host = new FlippedHostView(frame, widget);
    host->setAutoresizingMask(autoresizingMask);
    // As a child widget, the host now belongs to this view and is destroyed with it.
    addSubview(host);
    return host;
}

void View::parentChanged()
{
    QWidget* parent = parentWidget();
    // Only a plain parent needs watching for its size; a superview resizes its subviews itself.
    // The method can run twice for one move, from the ParentChange event and from its caller, and
    // the filter is swapped only when that parent differs.
    QWidget* plain = (parent && !qobject_cast<View*>(parent)) ? parent : nullptr;
    if (m_plainParent != plain) {
        if (m_plainParent)
            m_plainParent->removeEventFilter(this);
        m_plainParent = plain;
        if (plain)
            plain->installEventFilter(this);
    }
    applyQtGeometry();
    syncSubviewGeometry();
    checkWindowChange();
    LayoutEngine::treeChanged(*this);
}

void View::notifyWillMoveToWindow(Window* newWindow)
{
    // Moving within the same window sends nothing, here or to the views below.
    if (window() == newWindow)
        return;
    viewWillMoveToWindow(newWindow);
    forEachNearestView(this, [&](View* v) { v->notifyWillMoveToWindow(newWindow); });
}

void View::checkWindowChange()
{
    // A view that has been taken out of its parent and is no window itself counts as being in no
    // window.
    QWidget* top = parentWidget() ? QWidget::window() : nullptr;
    if (isWindow())
        top = this;
    if (m_lastTopLevel != top) {
        // Stored before the hook runs, so that a check started from inside the hook finds nothing
        // new and does not report the move twice.
        m_lastTopLevel = top;
        viewDidMoveToWindow();
        invalidateCursorRects();
        updateTrackingAreas();
    }
    // Goes on even when this view saw no change, since a view deeper down may still hold an older
    // top level.
    forEachNearestView(this, [](View* v) { v->checkWindowChange(); });
}

// ---------------------------------------------------------------------------------------------
// Window links

Window* View::window() const
{
    return windowForWidget(QWidget::window());
}

QWidget* View::windowWidget() const
{
    return const_cast<View*>(this)->QWidget::window();
}

void View::registerWindow(QWidget* topLevel, Window* window)
{
    if (!topLevel)
        return;
    if (!window) {
        unregisterWindow(topLevel);
        return;
    }
    // Lambdas cannot be unique connections: connect only on the first registration.
    const bool known = windowRegistry().contains(topLevel);
    windowRegistry().insert(topLevel, window);
    if (!known)
        QObject::connect(topLevel, &QObject::destroyed, topLevel, [topLevel] { windowRegistry().remove(topLevel); });
    // Views already inside learn their window now, also those below plain widgets.
    const auto inside = topLevel->findChildren<View*>();
    // The top level itself is the same as before, so the remembered one is cleared to make
    // checkWindowChange() see a change and call viewDidMoveToWindow().
    for (View* v : inside)
        v->m_lastTopLevel = nullptr;
    if (auto* self = qobject_cast<View*>(topLevel)) {
        self->m_lastTopLevel = nullptr;
        self->checkWindowChange();
    }
    // A check walks down to the views below, so some of these are already done. The test skips
    // them, and reaches those the walk has not.
    for (View* v : inside)
        if (!v->m_lastTopLevel)
            v->checkWindowChange();
}

void View::unregisterWindow(QWidget* topLevel)
{
    windowRegistry().remove(topLevel);
}

Window* View::windowForWidget(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    // The lookup goes through the widget's top level, so any widget inside a window finds it.
    return windowRegistry().value(widget->window(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Visibility

void View::setHidden(bool hidden)
{
    if (m_hidden == hidden)
        return;
    m_hidden = hidden;
    // A view without a parent never turns into a window of its own.
    if (parentWidget())
        QWidget::setVisible(!hidden);
    if (hidden)
        viewDidHide();
    else
        viewDidUnhide();
    updateTrackingAreas();
}

void View::setVisible(bool visible)
{
    // The two values are opposites when nothing changes, so equal ones mean a real change. This is
    // also where Qt's show() and hide() arrive, which keeps m_hidden in step with them.
    const bool changed = m_hidden == visible;
    m_hidden = !visible;
    QWidget::setVisible(visible);
    if (!changed)
        return;
    if (m_hidden)
        viewDidHide();
    else
        viewDidUnhide();
    updateTrackingAreas();
}

bool View::isHiddenOrHasHiddenAncestor() const
{
    // Views answer with their own flag and plain widgets with Qt's. A plain window that is not
    // shown yet does not count, so its contents are not taken as hidden.
    for (const QWidget* w = this; w; w = w->parentWidget()) {
        if (auto* v = qobject_cast<const View*>(w)) {
            if (v->m_hidden)
                return true;
        } else if (w->isHidden() && !w->isWindow()) {
            return true;
        }
    }
    return false;
}

void View::setAlphaValue(double alpha)
{
    // NaN and the infinities become fully opaque; other values are limited to 0 to 1.
    alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0;
    if (m_alpha == alpha)
        return;
    m_alpha = alpha;
    update();
    // Opacity multiplies down the tree, so everything below looks different as well: 0.5 inside
    // 0.5 is drawn at 0.25.
    for (View* v : findChildren<View*>())
        v->update();
}

double View::effectiveAlpha() const
{
    double a = 1.0;
    for (const View* v = this; v; v = v->superview())
        a *= v->m_alpha;
    return a;
}

// ---------------------------------------------------------------------------------------------
// Drawing

void View::setNeedsDisplay(bool needs)
{
    // Passing false clears the flag but does not take back an update already asked of Qt.
    m_needsDisplay = needs;
    if (needs)
        update();
}

void View::setNeedsDisplayInRect(const Rect& rect)
{
    m_needsDisplay = true;
    // The extra unit on each side keeps rounding from cutting off a partly covered pixel: 10.4 to
    // 20.4 would round to 10 to 20, and widened it gives 9 to 21.
    update(alignedRect(toQtLocal(rect).adjusted(-1, -1, 1, 1)));
}

void View::display()
{
    m_needsDisplay = true;
    // Paints before returning, where update() would wait for the event loop.
    repaint();
}

void View::drawRect(const Rect&) {}

void View::paintView(GraphicsContext& context, const Rect& dirtyRect)
{
    // A backing layer draws the view's own drawing as its content.
    if (!paintLayerTree(context, dirtyRect))
        drawRect(dirtyRect);
}

double View::backingScaleFactor() const
{
    const QWidget* top = windowWidget();
    // Until the top level has a native window there is no screen scale to trust, and 1 stands in.
    if (!top || !top->windowHandle())
        return 1.0;
    return top->devicePixelRatioF();
}

void View::checkBackingScale()
{
    const double scale = backingScaleFactor();
    if (m_lastBackingScale == scale)
        return;
    // Zero means that no scale was recorded yet; the first reading is stored without a notice.
    const bool first = m_lastBackingScale == 0;
    m_lastBackingScale = scale;
    if (!first)
        viewDidChangeBackingProperties();
}

void View::paintEvent(QPaintEvent* event)
{
    // Qt 6.4 sends no event for a new scale on the same screen: notice it when drawing.
    if (m_lastBackingScale != 0 && m_lastBackingScale != devicePixelRatioF())
        QMetaObject::invokeMethod(
            this, [this] { checkBackingScale(); }, Qt::QueuedConnection);
    // Cleared before drawing, so that a request made while drawing survives this pass.
    m_needsDisplay = false;
    const double alpha = effectiveAlpha();
    if (alpha <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setOpacity(alpha);
    // The painter gets the same mapping as toQtLocal(): the bounds origin is taken off first, then
    // y is turned over within the height.
    if (!isFlipped()) {
        painter.translate(0, height());
        painter.scale(1, -1);
    }
    painter.translate(-m_boundsOrigin.x, -m_boundsOrigin.y);
    GraphicsContext context(painter, isFlipped());
    GraphicsContext::ScopedCurrent current(&context);
    ScopedDrawingAppearance appearance(effectiveAppearance());
    const Rect dirty = fromQtLocal(QRectF(event->rect())).intersection(bounds());
    // When the dirty area does not meet the bounds, the whole bounds are drawn instead of handing
    // on an empty rectangle.
    paintView(context, dirty.isEmpty() ? bounds() : dirty);
}

QImage View::renderToImage(double scale)
{
    layoutSubtreeIfNeeded();
    if (!(std::isfinite(scale) && scale > 0))
        scale = 1.0;
    // Rounded up so that a partial last pixel is kept: 33 units at scale 1.5 make 50 pixels. The
    // minimum of 1 avoids a null image, which cannot be painted on.
    const QSize px(std::max(1, int(std::ceil(width() * scale))), std::max(1, int(std::ceil(height() * scale))));
    QImage image(px, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    // Rendering an unshown widget needs its pending geometry applied.
    ensurePolished();
    // The window background is left out of the flags, so places where nothing is drawn stay
    // transparent.
    render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// ---------------------------------------------------------------------------------------------
// Layout

namespace {

constexpr int kLayoutRunsPerPass = 8;

// The views whose layout() runs now, on this (the main) thread; a few deep at most.
std::vector<const View*>& viewsInLayout()
{
    static thread_local std::vector<const View*> views;
    return views;
}

bool isInLayout(const View* view)
{
    const auto& views = viewsInLayout();
    return std::find(views.begin(), views.end(), view) != views.end();
}

// The pass starts at the topmost view that needs one.
void runPendingLayout(View* view)
{
    // Looks through the whole chain, past superviews that need nothing. If B holds A, A holds this
    // view and B alone is marked, the pass starts at B and comes down here; if none is marked, it
    // starts here.
    View* top = view;
    for (View* s = view->superview(); s; s = s->superview())
        if (s->needsLayout())
            top = s;
    top->layoutSubtreeIfNeeded();
}

} // namespace

void View::setNeedsLayout(bool needs)
{
    // Withdrawing the request leaves a queued pass in place, which then has nothing to do for this
    // view.
    m_needsLayout = needs;
    // Asked for by this view's own pass (a subview's new size): served within that pass.
    if (needs && !isInLayout(this))
        scheduleLayout();
}

void View::scheduleLayout()
{
    // Nobody sees a hidden view: it is laid out when it is shown (showEvent), not before.
    if (m_layoutScheduled || !isVisible())
        return;
    // Many requests before the event loop turns share one queued pass. Qt drops the call if the
    // view is destroyed first.
    m_layoutScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the pass, so that a request made during it can queue the next one.
            m_layoutScheduled = false;
            // The view may have been hidden in the meantime; its flag stays set and showEvent()
            // serves it.
            if (isVisible())
                runPendingLayout(this);
        },
        Qt::QueuedConnection);
}

void View::layoutSubtreeIfNeeded()
{
    if (m_needsLayout) {
        viewsInLayout().push_back(this);
        // A pass may ask for itself again while it settles (text that wraps at the width the
        // pass gave it changes its height); one that still asks after a few runs never settles.
        for (int run = 0; m_needsLayout; ++run) {
            // By now layout() has run eight times, as runs 0 to 7, and has asked again each time.
            if (run == kLayoutRunsPerPass) {
                m_needsLayout = false;
                reportLayoutLoop(*this);
                break;
            }
            // Cleared before the call, so that a request from inside layout() sets it again and
            // the loop takes another turn.
            m_needsLayout = false;
            layout();
        }
        // Taken off before the subviews are laid out: if one of them now asks this view for
        // layout, the request counts as a new one and is queued.
        viewsInLayout().pop_back();
    }
    // Covers direct subviews and theirs in turn. Views held by a plain widget are not reached from
    // here.
    for (View* v : subviews())
        v->layoutSubtreeIfNeeded();
}

void View::layout()
{
    layoutHook();
}

void View::invalidateIntrinsicContentSize()
{
    LayoutEngine::geometryChanged(*this);
    // Makes a Qt layout that holds this widget ask for sizeHint() again, while the lines below do
    // the same for a superview.
    updateGeometry();
    if (View* s = superview())
        s->setNeedsLayout(true);
}

QSize View::sizeHint() const
{
    const Size s = intrinsicContentSize();
    // A negative intrinsic size means none on that axis, and the present frame size is used. The
    // result is rounded up, 10.2 to 11, so that the content still fits.
    const double w = s.width >= 0 ? s.width : m_frame.size.width;
    const double h = s.height >= 0 ? s.height : m_frame.size.height;
    return QSize(int(std::ceil(w)), int(std::ceil(h)));
}

void View::setWantsLayer(bool wants)
{
    m_wantsLayer = wants;
    // Turning the wish off keeps an existing layer, and turning it on again reuses it.
    if (wants && !m_layer)
        setLayer(Layer::create());
    update();
}

// ---------------------------------------------------------------------------------------------
// Appearance

void View::setAppearance(std::optional<Appearance> appearance)
{
    const Appearance before = effectiveAppearance();
    m_appearance = appearance;
    // Compares what is in effect, not what is set: choosing the appearance that was inherited
    // anyway sends no notices.
    if (!(before == effectiveAppearance())) {
        effectiveAppearanceChanged();
        for (View* v : findChildren<View*>())
            v->effectiveAppearanceChanged();
    }
}

Appearance View::effectiveAppearance() const
{
    // The nearest view with a setting of its own decides, and the application's appearance applies
    // when there is none.
    for (const View* v = this; v; v = v->superview())
        if (v->m_appearance)
            return *v->m_appearance;
    return Appearance::application();
}

void View::effectiveAppearanceChanged()
{
    // The hook runs with the new appearance current, so colours looked up there already match it.
    ScopedDrawingAppearance scope(effectiveAppearance());
    viewDidChangeEffectiveAppearance();
    update();
}

// ---------------------------------------------------------------------------------------------
// Hit testing and conversion

View* View::hitTest(Point point)
{
    if (m_hidden)
        return nullptr;
    // The point is in the superview's coordinates, like the frame. Failing here also rules out the
    // subviews, so parts of them that stick out of the frame cannot be hit.
    if (!m_frame.containsPoint(point))
        return nullptr;
    const Point local(point.x - m_frame.origin.x + m_boundsOrigin.x, point.y - m_frame.origin.y + m_boundsOrigin.y);
    const Point inBounds = [&] {
        // The frame is in the superview's space; a flipped/unflipped mismatch flips the local y.
        View* s = superview();
        const bool superFlipped = s ? s->isFlipped() : false;
        if (superFlipped == isFlipped())
            return local;
        // For a frame from y 10 with height 100 and a bounds origin of 0, the point y 30 is 20
        // from the low edge and becomes 80 when the two spaces run in opposite directions.
        return Point(local.x, m_boundsOrigin.y + m_frame.size.height - (point.y - m_frame.origin.y));
    }();
    const auto children = subviews();
    // Goes from front to back, so where subviews overlap the one on top wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (View* hit = (*it)->hitTest(inBounds))
            return hit;
    }
    return this;
}

namespace {

// Window coordinates have their origin at the bottom left of the top-level widget, Qt's at the top
// left. The same subtraction serves both directions.
QPointF windowPointToQt(const QWidget* top, Point p)
{
    return QPointF(p.x, top->height() - p.y);
}
Point qtPointToWindow(const QWidget* top, const QPointF& p)
{
    return Point(p.x(), top->height() - p.y());
}

} // namespace

Point View::convertPointFromView(Point point, const View* view) const
{
    // No view stands for window coordinates. Both views are related through the top-level widget,
    // so they need not be ancestor and descendant.
    if (view == this)
        return point;
    const QWidget* top = windowWidget();
    QPointF inTop;
    if (view) {
        inTop = view->mapTo(view->windowWidget(), view->toQtLocal(point));
        if (view->windowWidget() != top) {
            // Different windows: through the screen.
            const QPointF global = view->windowWidget()->mapToGlobal(inTop);
            return fromQtLocal(mapFromGlobal(global));
        }
    } else {
        inTop = windowPointToQt(top, point);
    }
    return fromQtLocal(mapFrom(top, inTop));
}

Point View::convertPointToView(Point point, const View* view) const
{
    // The same conversion seen from the other view, so one method holds the logic for both
    // directions.
    if (view)
        return view->convertPointFromView(point, this);
    const QWidget* top = windowWidget();
    return qtPointToWindow(top, mapTo(top, toQtLocal(point)));
}

Rect View::convertRectFromView(const Rect& rect, const View* view) const
{
    const Rect r = rect.standardized();
    const Point a = convertPointFromView(r.origin, view);
    const Point b = convertPointFromView(Point(r.maxX(), r.maxY()), view);
    // When one space is flipped against the other, the two corners trade places in y, so the lower
    // value is picked anew on each axis.
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

Rect View::convertRectToView(const Rect& rect, const View* view) const
{
    const Rect r = rect.standardized();
    const Point a = convertPointToView(r.origin, view);
    const Point b = convertPointToView(Point(r.maxX(), r.maxY()), view);
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

Point View::convertPointToScreen(Point point) const
{
    return globalQtToScreen(mapToGlobal(toQtLocal(point)));
}

Point View::convertPointFromScreen(Point point) const
{
    return fromQtLocal(mapFromGlobal(screenToGlobalQt(point)));
}

Rect View::convertRectToScreen(const Rect& rect) const
{
    const QRectF local = toQtLocal(rect);
    const QPointF topLeft = mapToGlobal(local.topLeft());
    return globalQtRectToScreen(QRectF(topLeft, local.size()));
}

Point View::mouseLocationInView() const
{
    return fromQtLocal(mapFromGlobal(QCursor::pos()));
}

bool View::isMouseOverView() const
{
    if (isHiddenOrHasHiddenAncestor() || !isVisible())
        return false;
    // Only geometry counts: another view lying on top does not make this false.
    return visibleRect().containsPoint(mouseLocationInView());
}

// ---------------------------------------------------------------------------------------------
// Tracking areas and cursor rectangles

void View::addTrackingArea(std::shared_ptr<TrackingArea> area)
{
    if (!area)
        return;
    // Adding the same area twice would report each crossing twice.
    if (std::find(m_trackingAreas.begin(), m_trackingAreas.end(), area) != m_trackingAreas.end())
        return;
    // With AssumeInside the area starts as entered, so a pointer already there brings no entry,
    // and the first report can be an exit.
    area->m_inside = (area->m_options & TrackingArea::AssumeInside) != 0;
    m_trackingAreas.push_back(std::move(area));
    refreshMouseTracking();
}

void View::removeTrackingArea(const std::shared_ptr<TrackingArea>& area)
{
    m_trackingAreas.erase(std::remove(m_trackingAreas.begin(), m_trackingAreas.end(), area), m_trackingAreas.end());
    refreshMouseTracking();
}

void View::setAcceptsMouseMovedEvents(bool on)
{
    m_acceptsMouseMoved = on;
    refreshMouseTracking();
}

void View::refreshMouseTracking()
{
    // Without mouse tracking Qt sends moves only while a button is held. It stays on as long as
    // one of the three users needs it.
    setMouseTracking(m_acceptsMouseMoved || !m_trackingAreas.empty() || !m_cursorRects.empty());
}

void View::addCursorRect(const Rect& rect, const Cursor& cursor)
{
    m_cursorRects.push_back({rect.standardized(), cursor});
    refreshMouseTracking();
}

void View::discardCursorRects()
{
    m_cursorRects.clear();
    unsetCursor();
    refreshMouseTracking();
}

void View::invalidateCursorRects()
{
    m_cursorRectsValid = false;
    // The old list goes before resetCursorRects() runs, so that rectangles added there do not pile
    // up on earlier ones.
    m_cursorRects.clear();
    resetCursorRects();
    m_cursorRectsValid = true;
    refreshMouseTracking();
    if (m_cursorRects.empty())
        unsetCursor();
    else if (underMouse())
        updateCursorForPoint(mouseLocationInView());
}

void View::updateCursorForPoint(Point p)
{
    if (m_cursorRects.empty())
        return;
    // The last rect added wins where rects overlap.
    for (auto it = m_cursorRects.rbegin(); it != m_cursorRects.rend(); ++it) {
        if (it->rect.containsPoint(p)) {
            setCursor(it->cursor.qcursor());
            return;
        }
    }
    unsetCursor();
}

// Compares each area's state now with the one in m_inside and reports the difference, so a
// repeated call with the same pointer sends no second entry. A missing pointer counts as outside,
// and areas that were inside then report an exit.
void View::updateTracking(std::optional<Point> pointer, const QEvent* cause)
{
    if (m_trackingAreas.empty())
        return;
    QWidget* top = windowWidget();
    const bool keyWindow = top && top->isActiveWindow();
    const Rect visible = visibleRect();
    const bool shown = isVisible() && !isHiddenOrHasHiddenAncestor();
    Event base = cause ? Event::fromQt(cause, this) : Event();
    const Point inWindow = pointer ? convertPointToView(*pointer, nullptr) : base.locationInWindow();
    base.setLocationInWindow(inWindow);
    // Copies: a handler may add or remove areas.
    const auto areas = m_trackingAreas;
    for (const auto& area : areas) {
        const unsigned o = area->m_options;
        // ActiveAlways needs nothing and ActiveInActiveApp needs any active window of the
        // application. With neither of them, the view's own window has to be active.
        const bool active = (o & TrackingArea::ActiveAlways) || (o & TrackingArea::ActiveInActiveApp)
            ? (o & TrackingArea::ActiveAlways) || QApplication::activeWindow() != nullptr
            : keyWindow;
        // InVisibleRect puts the visible part of the view in place of the area's own rectangle.
        const Rect r = (o & TrackingArea::InVisibleRect) ? visible : area->m_rect.intersection(visible);
        const bool inside = shown && active && pointer && r.containsPoint(*pointer);
        // Tests the fields, because owner() returns null both for an owner that is gone and for
        // one never given, and only the second means this view.
        if (area->m_owner && area->m_ownerAlive.expired())
            continue;
        TrackingOwner* owner = area->m_owner ? area->m_owner : this;
        Event e = base;
        if (inside != area->m_inside) {
            // Updated before the handlers are called, so that a tracking update started by one of
            // them does not report the same crossing again.
            area->m_inside = inside;
            if (o & TrackingArea::MouseEnteredAndExited) {
                e.setType(inside ? EventType::MouseEntered : EventType::MouseExited);
                if (inside)
                    owner->mouseEntered(e);
                else
                    owner->mouseExited(e);
            }
            if ((o & TrackingArea::CursorUpdate) && inside) {
                owner->cursorUpdate(e);
            }
        } else if (inside && (o & TrackingArea::MouseMoved) && cause && cause->type() == QEvent::MouseMove) {
            e.setType(EventType::MouseMoved);
            owner->mouseMoved(e);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Keyboard focus

bool View::acceptsFirstResponder() const
{
    if (!isAccessibilityElement() || !isAccessibilityEnabled())
        return false;
    // What a press acts on, and the two controls the arrow keys move.
    const AccessibilityRole role = accessibilityRole();
    return AccessibilityElement::accessibilitySupportsPress() || role == AccessibilityRole::Slider
        || role == AccessibilityRole::Table;
}

void View::setAccessibilityFocused(bool focused)
{
    // Works in one direction: true takes the keyboard focus if the view can hold it, while false
    // does not give the focus up.
    if (focused && canBecomeKeyView() && !hasFocus())
        setFocus(Qt::OtherFocusReason);
    AccessibilityElement::setAccessibilityFocused(focused);
}

bool View::canBecomeKeyView() const
{
    // KeyViewLoop::isStop() relies on this. It asks for a registered window, so a view in a top
    // level without one is no stop.
    return acceptsFirstResponder() && !isHiddenOrHasHiddenAncestor() && effectiveAlpha() > 0 && width() > 0
        && height() > 0 && QWidget::isEnabled() && window() != nullptr;
}

namespace {

// The toolbar or tab list the view sits in, if any, below its window.
View* arrowGroupOf(const View* view)
{
    for (View* v = view->superview(); v; v = v->superview()) {
        const AccessibilityRole role = v->accessibilityRole();
        if (role == AccessibilityRole::Toolbar || role == AccessibilityRole::TabGroup)
            return v;
    }
    return nullptr;
}

} // namespace

bool View::performKeyboardAccessKey(const Event& event)
{
    if (event.type() != EventType::KeyDown || !hasFocus())
        return false;
    constexpr unsigned kHeld = ModifierShift | ModifierControl | ModifierOption | ModifierCommand;
    // With a modifier held the stroke is somebody's shortcut, so it is left to travel on.
    if (event.modifierFlags() & kHeld)
        return false;
    const int key = event.keyCode();
    if (key == keycode::Space || key == keycode::Return || key == keycode::KeypadEnter) {
        // A held key repeats: one press per stroke.
        if (event.isARepeat() || !accessibilitySupportsPress())
            return false;
        return accessibilityPerformPress();
    }
    const bool back = key == keycode::LeftArrow || key == keycode::UpArrow;
    const bool forward = key == keycode::RightArrow || key == keycode::DownArrow;
    if (!back && !forward)
        return false;
    View* group = arrowGroupOf(this);
    if (!group)
        return false;
    // Built anew for each stroke, so the order fits where the views are at this moment.
    const std::vector<QWidget*> stops = KeyViewLoop(windowWidget()).stopsInside(group);
    const auto at = std::find(stops.begin(), stops.end(), this);
    if (at == stops.end())
        return false;
    // The ends stay put, as a tab list's arrows do not wrap.
    if ((back && at == stops.begin()) || (forward && at + 1 == stops.end()))
        return true;
    QWidget* to = back ? *(at - 1) : *(at + 1);
    to->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    // An arrow does more than move the focus: a view that can be pressed is pressed on arrival, so
    // the neighbouring tab is chosen at once. A plain Qt widget just gets the focus.
    if (auto* v = qobject_cast<View*>(to); v && v->accessibilitySupportsPress())
        v->accessibilityPerformPress();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Events

void View::passEventToNextResponder()
{
    // Set only while deliver() runs. Ignoring the event is what makes Qt offer it to the parent
    // widget.
    if (m_currentQtEvent)
        m_currentQtEvent->ignore();
}

// deliver() accepts the event beforehand, so an override that does not call this default, or pass
// the event on itself, ends its journey here. The handlers below work the same way.
void View::mouseDown(const Event&)
{
    passEventToNextResponder();
}
void View::mouseUp(const Event&)
{
    passEventToNextResponder();
}
void View::mouseDragged(const Event&)
{
    passEventToNextResponder();
}
void View::rightMouseDown(const Event&)
{
    passEventToNextResponder();
}
void View::rightMouseUp(const Event&)
{
    passEventToNextResponder();
}
void View::rightMouseDragged(const Event&)
{
    passEventToNextResponder();
}
void View::otherMouseDown(const Event&)
{
    passEventToNextResponder();
}
void View::otherMouseUp(const Event&)
{
    passEventToNextResponder();
}
void View::otherMouseDragged(const Event&)
{
    passEventToNextResponder();
}
void View::mouseMoved(const Event&)
{
    passEventToNextResponder();
}
void View::scrollWheel(const Event&)
{
    passEventToNextResponder();
}
void View::keyDown(const Event& event)
{
    if (!performKeyboardAccessKey(event))
        passEventToNextResponder();
}
void View::keyUp(const Event&)
{
    passEventToNextResponder();
}
void View::flagsChanged(const Event&)
{
    passEventToNextResponder();
}

void View::deliver(QEvent* qtEvent, const Event& e)
{
    // A handler can cause another event to be delivered to this view before it returns, so the
    // outer event is put back at the end.
    QEvent* previous = std::exchange(m_currentQtEvent, qtEvent);
    qtEvent->accept();
    switch (e.type()) {
    case EventType::LeftMouseDown:
        mouseDown(e);
        break;
    case EventType::LeftMouseUp:
        mouseUp(e);
        break;
    case EventType::LeftMouseDragged:
        mouseDragged(e);
        break;
    case EventType::RightMouseDown:
        rightMouseDown(e);
        break;
    case EventType::RightMouseUp:
        rightMouseUp(e);
        break;
    case EventType::RightMouseDragged:
        rightMouseDragged(e);
        break;
    case EventType::OtherMouseDown:
        otherMouseDown(e);
        break;
    case EventType::OtherMouseUp:
        otherMouseUp(e);
        break;
    case EventType::OtherMouseDragged:
        otherMouseDragged(e);
        break;
    case EventType::MouseMoved:
        mouseMoved(e);
        break;
    case EventType::ScrollWheel:
        scrollWheel(e);
        break;
    case EventType::KeyDown:
        keyDown(e);
        break;
    case EventType::KeyUp:
        keyUp(e);
        break;
    case EventType::FlagsChanged:
        flagsChanged(e);
        break;
    default:
        qtEvent->ignore();
        break;
    }
    m_currentQtEvent = previous;
}

void View::dispatchMouse(QMouseEvent* event, bool press)
{
    // A release or drag repeats the count of the press it belongs to: a double click gives press
    // 1, release 1, press 2, release 2. The minimum of 1 covers a release with no press counted
    // before it.
    const int clicks = press ? clickCounter().press(event, this) : std::max(1, clickCounter().count);
    deliver(event, Event::fromQt(event, this, clicks));
}

void View::mousePressEvent(QMouseEvent* event)
{
    dispatchMouse(event, true);
}

void View::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this in place of the second press, so it has to count as a press.
    dispatchMouse(event, true);
}

void View::mouseReleaseEvent(QMouseEvent* event)
{
    dispatchMouse(event, false);
    // Areas skipped during the drag catch up now.
    const Point p = fromQtLocal(event->position());
    // The widget that took the press also gets the release, even when the pointer is elsewhere by
    // then. Outside the widget no point is passed, so the areas report their exits.
    updateTracking(rect().contains(event->position().toPoint()) ? std::optional<Point>(p) : std::nullopt, event);
}

void View::mouseMoveEvent(QMouseEvent* event)
{
    const Point p = fromQtLocal(event->position());
    if (event->buttons() != Qt::NoButton) {
        // While a button is held the cursor is left as it is, and tracking waits for the release
        // unless an area asks for it during drags.
        dispatchMouse(event, false);
        const bool duringDrag = std::any_of(m_trackingAreas.begin(), m_trackingAreas.end(),
            [](const auto& a) { return (a->m_options & TrackingArea::EnabledDuringMouseDrag) != 0; });
        if (duringDrag)
            updateTracking(
                rect().contains(event->position().toPoint()) ? std::optional<Point>(p) : std::nullopt, event);
        return;
    }
    updateCursorForPoint(p);
    updateTracking(p, event);
    if (m_acceptsMouseMoved)
        deliver(event, Event::fromQt(event, this, 0));
    // Ancestors track the pointer too.
    event->ignore();
}

void View::wheelEvent(QWheelEvent* event)
{
    deliver(event, Event::fromQt(event, this));
}

// Modifier keys arrive as flags-changed events (Event::fromQt tells them apart).
void View::keyPressEvent(QKeyEvent* event)
{
    deliver(event, Event::fromQt(event, this));
}

void View::keyReleaseEvent(QKeyEvent* event)
{
    deliver(event, Event::fromQt(event, this));
}

void View::enterEvent(QEnterEvent* event)
{
    const Point p = fromQtLocal(event->position());
    updateCursorForPoint(p);
    updateTracking(p, event);
    QWidget::enterEvent(event);
}

void View::leaveEvent(QEvent* event)
{
    updateTracking(std::nullopt, event);
    QWidget::leaveEvent(event);
}

void View::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // What was asked for while hidden, before the first frame.
    runPendingLayout(this);
    checkBackingScale();
    // False only when the rectangles have not been built yet or are being rebuilt right now.
    if (!m_cursorRectsValid)
        invalidateCursorRects();
    updateTrackingAreas();
}

void View::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A view that goes away under the pointer still reports the exits that are due.
    updateTracking(std::nullopt, nullptr);
}

void View::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_applyingGeometry || geometry() == m_appliedGeometry)
        return;
    // Someone resized the widget directly (a window, a Qt layout): the frame follows.
    const Size oldSize = m_frame.size;
    // The widget's rectangle is turned back into the space the frame lives in. Under a plain
    // parent 100 high, a widget at y 10 with height 20 gets the frame origin y 70. A window has no
    // such space and takes just the size.
    if (View* s = superview())
        m_frame = s->fromQtLocal(QRectF(geometry()));
    else if (QWidget* p = parentWidget(); p && !isWindow())
        m_frame = Rect(x(), p->height() - y() - height(), width(), height());
    else
        m_frame.size = Size(width(), height());
    m_appliedGeometry = geometry();
    if (!(oldSize == m_frame.size)) {
        frameSizeChanged(oldSize);
        postFrameChanged();
    }
}

void View::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (m_applyingGeometry || geometry() == m_appliedGeometry || isWindow())
        return;
    if (View* s = superview())
        m_frame.origin = s->fromQtLocal(QRectF(geometry())).origin;
    else if (QWidget* p = parentWidget())
        m_frame.origin = Point(x(), p->height() - y() - height());
    m_appliedGeometry = geometry();
}

bool View::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        // Also catches a parent set through plain Qt calls, without addSubview().
        parentChanged();
        checkBackingScale();
        break;
    case QEvent::ScreenChangeInternal:
        checkBackingScale();
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // Key-window areas follow activation, without a made-up entry on activation.
        if (event->type() == QEvent::WindowDeactivate)
            updateTracking(std::nullopt, nullptr);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool View::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_plainParent && event->type() == QEvent::Resize) {
        auto* re = static_cast<QResizeEvent*>(event);
        // A first resize can come without a valid old size; using the new one for both makes the
        // difference zero, so nothing is stretched.
        const QSize old = re->oldSize().isValid() ? re->oldSize() : re->size();
        resizeWithOldSuperviewSize(Size(old.width(), old.height()));
        // Needed even without an autoresizing mask: the frame is measured from the parent's bottom
        // edge, so a new parent height moves the widget in Qt's terms.
        applyQtGeometry();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
