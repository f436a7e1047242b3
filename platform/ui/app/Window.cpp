/*
 * Implements a top-level window on QWidget with bottom-left screen coordinates, a content view,
 * child windows, sheets and key-window handling. Setters store their value and call
 * updateWindowFlags, which derives the Qt flags from all of them together. Geometry calls funnel
 * into setFrame, and closing funnels into close, which notifies and hides the window but does not
 * delete it. One sheet is attached at a time while others queue, and endSheet presents the next.
 * Without a compositor, a non-opaque window is cut to its outline by a mask that is recomputed on
 * show, on resize and when a sheet changes.
 */
#include "platform/ui/app/Window.h"

#include "platform/ui/app/DisplayServer.h"

#include "platform/core/NotificationCenter.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/Compositing.h"
#include "platform/ui/app/WindowDelegate.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/drawing/Image.h"
#include "platform/ui/views/FocusRing.h"
#include "platform/ui/views/KeyViewLoop.h"
#include "platform/ui/views/View.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QCursor>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ui {

namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    return DisplayServer::atom(connection, QByteArray(name), false);
}

// Keeps an unmapped X11 window out of the task list and the pager.
void addX11SkipStates(WId id)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !id)
        return;
    const xcb_window_t window = xcb_window_t(id);
    // The window's current states are read first because the write below replaces the whole
    // property; without them, states such as staying on top would be lost.
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    std::vector<xcb_atom_t> atoms;
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024), nullptr)) {
        // A window without the property answers with format 0, and the list then starts empty.
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            // The length is in bytes: a reply of 8 bytes holds two atoms.
            atoms.assign(data, data + xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t)));
        }
        std::free(reply);
    }
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t a = internAtom(connection, name);
        // States already present are not added twice, so calling this at each show does not grow
        // the list.
        if (a != XCB_ATOM_NONE && std::find(atoms.begin(), atoms.end(), a) == atoms.end())
            atoms.push_back(a);
    }
    xcb_change_property(
        connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, uint32_t(atoms.size()), atoms.data());
}

// The same for a window the manager has mapped: it is asked, as the desktop's rules say.
void requestX11SkipStates(WId id)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !id)
        return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(id);
    event.type = internAtom(connection, "_NET_WM_STATE");
    event.data.data32[0] = 1; // add
    event.data.data32[1] = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    event.data.data32[2] = internAtom(connection, "_NET_WM_STATE_SKIP_PAGER");
    event.data.data32[3] = 1; // from an application
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return;
    // Sent to the root window with the substructure masks because that is where a window manager
    // listens for such requests.
    xcb_send_event(connection, 0, screen->root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&event));
    // xcb only queues the event; the flush sends it now instead of with some later request.
    xcb_flush(connection);
}

} // namespace

Window::Window(const Rect& contentRect, unsigned styleMask) : QWidget(nullptr, Qt::Window), m_styleMask(styleMask)
{
    // Registration comes before the flags and the content view are set up. The position is
    // recorded after setGeometry, so the first moveEvent measures its distance from here and not
    // from an unset point.
    View::registerWindow(this, this);
    Application::shared().registerWindow(this);
    FocusRing::install();
    updateWindowFlags();
    const Rect r = contentRect.standardized();
    setGeometry(Screen::toQtGlobal(r).toRect());
    m_lastPos = pos();
    m_havePos = true;
    auto* content = new View(Rect(0, 0, r.width(), r.height()));
    content->setAutoresizingMask(View::WidthSizable | View::HeightSizable);
    setContentView(content);
}

Window::~Window()
{
    // A window destroyed while it is a sheet is ended on its parent with Abort, which runs the
    // parent's completion and lets a queued sheet open.
    if (m_sheetParent)
        m_sheetParent->endSheet(this, ModalResponse::Abort);
    if (m_attachedSheet)
        endSheet(m_attachedSheet, ModalResponse::Abort);
    for (const PendingSheet& p : m_pendingSheets)
        if (p.completion)
            p.completion(ModalResponse::Abort);
    m_pendingSheets.clear();
    if (m_parentWindow)
        m_parentWindow->removeChildWindow(this);
    if (Application::exists())
        Application::shared().unregisterWindow(this);
    View::unregisterWindow(this);
}

// --- look ---------------------------------------------------------------------------------

void Window::setStyleMask(unsigned mask)
{
    m_styleMask = mask;
    updateWindowFlags();
}

void Window::setLevel(WindowLevel level)
{
    m_level = level;
    updateWindowFlags();
}

void Window::setOpaque(bool opaque)
{
    m_opaque = opaque;
    setAttribute(Qt::WA_TranslucentBackground, !opaque);
    if (isVisible())
        updateShapeWithoutCompositing();
    update();
}

void Window::setBackgroundColor(const Color& color)
{
    m_backgroundColor = color;
    if (isVisible())
        updateShapeWithoutCompositing();
    update();
}

void Window::invalidateShadow()
{
    if (isVisible())
        updateShapeWithoutCompositing();
}

// Gives a non-opaque window a hard-edged mask when nothing composites the screen. The outline is
// the whole rectangle if the background has any alpha, otherwise the drawn content, plus the
// visible sheet. paintEvent then fills everything inside it opaquely.
void Window::updateShapeWithoutCompositing()
{
    if (m_opaque || Compositing::isActive()) {
        // Once the window is opaque or compositing is active the mask is dropped, and m_shaped
        // makes sure that happens just once.
        if (m_shaped) {
            m_shaped = false;
            clearMask();
            update();
        }
        return;
    }
    QRegion region;
    if (m_backgroundColor.toQColor().alpha() > 0) {
        region = rect();
    } else if (m_contentView) {
        // The content's outline: the pixels it draws at least half covered.
        const QImage drawn = m_contentView->renderToImage(1.0);
        if (!drawn.isNull())
            region = QRegion(QBitmap::fromImage(drawn.createAlphaMask(Qt::ThresholdAlphaDither)))
                         .translated(m_contentView->geometry().topLeft());
    }
    if (m_attachedSheet && m_attachedSheet->isVisible()) {
        // A shaped sheet adds its own outline, any other its full rectangle. Both are in the
        // sheet's coordinates and are moved into this window's.
        const QRegion sheet
            = m_attachedSheet->m_shaped ? m_attachedSheet->mask() : QRegion(QRect(QPoint(), m_attachedSheet->size()));
        region += sheet.translated(mapFromGlobal(m_attachedSheet->geometry().topLeft()));
    }
    // A sheet can reach past the window, and those parts do not belong in this window's mask.
    region &= QRegion(rect());
    // An empty mask means none to Qt: keep one pixel, at the top edge where a sheet comes.
    if (region.isEmpty())
        region = QRegion(width() / 2, 0, 1, 1);
    // Set before the repaint, since paintEvent chooses its opaque fill by this flag.
    m_shaped = true;
    setMask(region);
    update();
}

void Window::setHasShadow(bool on)
{
    m_hasShadow = on;
    updateWindowFlags();
}

void Window::setIgnoresMouseEvents(bool on)
{
    m_ignoresMouse = on;
    updateWindowFlags();
}

void Window::setExtraWindowFlags(Qt::WindowFlags flags)
{
    m_extraFlags = flags;
    updateWindowFlags();
}

void Window::setWindowRole(WindowRole role)
{
    m_role = role;
    updateWindowFlags();
}

// Borderless windows do not take the keyboard unless they are running as a sheet. makeKeyWindow
// and passKeyOn both rely on this test.
bool Window::canBecomeKeyWindow() const
{
    return (m_styleMask & WindowStyleMaskTitled) || isSheet();
}

bool Window::canBecomeMainWindow() const
{
    return canBecomeKeyWindow() && !isSheet();
}

// Rebuilds the complete flag set from style mask, role, level, activation policy and extra flags,
// so the order in which the setters were called does not matter.
void Window::updateWindowFlags()
{
    Qt::WindowFlags flags = Qt::Window;
    const ActivationPolicy policy = Application::shared().activationPolicy();
    // The first match decides the window type: an extra Popup flag beats the role, and a Document
    // stays a normal window even when the policy is not Regular, where other roles become Tool
    // windows.
    if (m_extraFlags & Qt::Popup)
        flags = Qt::Popup;
    else if (m_role == WindowRole::Tooltip)
        flags = Qt::ToolTip | Qt::WindowDoesNotAcceptFocus;
    else if (m_role == WindowRole::Document)
        flags = Qt::Window;
    else if (policy != ActivationPolicy::Regular || m_role == WindowRole::Attached)
        flags = Qt::Tool;
    // A window that draws its own title bar asks for no frame: button hints beside it would make
    // Qt put the desktop's title bar back.
    if (!(m_styleMask & WindowStyleMaskTitled) || (m_extraFlags & Qt::FramelessWindowHint)) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (m_styleMask & WindowStyleMaskClosable)
            flags |= Qt::WindowCloseButtonHint;
        if (m_styleMask & WindowStyleMaskMiniaturizable)
            flags |= Qt::WindowMinimizeButtonHint;
        if (m_styleMask & WindowStyleMaskResizable)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    // Qt has only one stay-on-top hint, so Floating and all levels above it end up the same here.
    if (int(m_level) >= int(WindowLevel::Floating))
        flags |= Qt::WindowStaysOnTopHint;
    if (m_styleMask & WindowStyleMaskNonactivatingPanel)
        flags |= Qt::WindowDoesNotAcceptFocus;
    if (m_ignoresMouse)
        flags |= Qt::WindowTransparentForInput;
    if (!m_hasShadow)
        flags |= Qt::NoDropShadowWindowHint;
    // Only the hint bits of the extra flags are merged; their type bits would mix with the type
    // chosen above.
    flags |= (m_extraFlags & ~Qt::WindowType_Mask);
    // This is an attribute and not a flag, so it is set before the early return below.
    setAttribute(Qt::WA_ShowWithoutActivating,
        bool(m_styleMask & WindowStyleMaskNonactivatingPanel) || m_role == WindowRole::Tooltip);
    // Leaving here when nothing changed spares a visible window the hide and show that new flags
    // cost.
    if (flags == windowFlags())
        return;
    // Changing the flags hides the window: show it again where it was.
    const bool wasVisible = isVisible();
    const QRect g = geometry();
    setWindowFlags(flags);
    setGeometry(g);
    if (wasVisible)
        show();
}

// --- geometry ------------------------------------------------------------------------------

QMargins Window::frameMargins() const
{
    // The desktop's frame can be measured only around a shown, titled window. While hidden the
    // margins are zero, so frame and content rectangle are then the same.
    if (!(m_styleMask & WindowStyleMaskTitled) || !isVisible())
        return {};
    const QRect f = frameGeometry();
    const QRect g = geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}

Rect Window::frame() const
{
    return Screen::fromQtGlobal(QRectF(geometry().marginsAdded(frameMargins())));
}

Rect Window::contentRectForFrameRect(const Rect& frame) const
{
    const QMargins m = frameMargins();
    const Rect f = frame.standardized();
    // The origin is the bottom-left corner, so y grows by the bottom margin. With margins 2, 30,
    // 2, 2 (left, top, right, bottom), a frame at 100, 100 sized 400 x 300 has its content at 102,
    // 102 sized 396 x 268.
    return Rect(f.x() + m.left(), f.y() + m.bottom(), std::max(0.0, f.width() - m.left() - m.right()),
        std::max(0.0, f.height() - m.top() - m.bottom()));
}

Rect Window::frameRectForContentRect(const Rect& content) const
{
    const QMargins m = frameMargins();
    const Rect c = content.standardized();
    return Rect(
        c.x() - m.left(), c.y() - m.bottom(), c.width() + m.left() + m.right(), c.height() + m.top() + m.bottom());
}

// Takes a frame rectangle, converts it to the content rectangle Qt places, and applies the size
// limits. Where the limits conflict the maximum wins, because it is applied last: a minimum of 500
// and a maximum of 400 give 400.
void Window::setFrame(const Rect& frame, bool display, bool animate)
{
    const Rect content = contentRectForFrameRect(frame);
    QRect target = Screen::toQtGlobal(content).toAlignedRect();
    target.setSize(target.size()
                       .expandedTo(QSize(int(m_minSize.width), int(m_minSize.height)))
                       .boundedTo(QSize(int(std::min(m_maxSize.width, 1e6)), int(std::min(m_maxSize.height, 1e6)))));
    const bool fixed = (m_styleMask & WindowStyleMaskTitled) && !(m_styleMask & WindowStyleMaskResizable);
    // Limits left from an earlier call are lifted first. A window with a fixed size would
    // otherwise clamp the new geometry to its old size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (animate && isVisible()) {
        auto* a = new QPropertyAnimation(this, "geometry", this);
        a->setDuration(200);
        a->setEndValue(target);
        // The size is fixed again only at the end, since fixing it now would stop the animation
        // from changing it. The content view follows through resizeEvent meanwhile.
        connect(a, &QPropertyAnimation::finished, this, [this, fixed] {
            if (fixed)
                setFixedSize(size());
        });
        a->start(QAbstractAnimation::DeleteWhenStopped);
        return;
    }
    setGeometry(target);
    if (fixed)
        setFixedSize(target.size());
    // A hidden window gets its resize event only when shown: the content view follows now.
    layoutContentView();
    if (display)
        update();
}

void Window::setFrameOrigin(Point origin)
{
    Rect f = frame();
    f.origin = origin;
    setFrame(f);
}

void Window::setFrameTopLeftPoint(Point topLeft)
{
    Rect f = frame();
    // The origin is the bottom-left corner: a top edge at 500 and a height of 300 put it at 200.
    setFrameOrigin(Point(topLeft.x, topLeft.y - f.height()));
}

void Window::setContentSize(Size size)
{
    // Keeps the top-left corner where it is.
    const Rect f = frame();
    const Rect content = contentRectForFrameRect(f);
    // With content at y 102 and 268 high, the top edge is at 370; a new height of 200 moves y to
    // 170 and leaves the top at 370.
    const Rect next(content.x(), content.maxY() - size.height, size.width, size.height);
    setFrame(frameRectForContentRect(next));
}

void Window::setMinSize(Size size)
{
    m_minSize = size.sanitized();
    setMinimumSize(int(m_minSize.width), int(m_minSize.height));
}

void Window::setMaxSize(Size size)
{
    m_maxSize = size.sanitized();
    // The limit is capped as a double before the conversion, because a very large maximum does not
    // fit in an int.
    setMaximumSize(int(std::min(m_maxSize.width, double(QWIDGETSIZE_MAX))),
        int(std::min(m_maxSize.height, double(QWIDGETSIZE_MAX))));
}

std::optional<Screen> Window::screen() const
{
    if (QScreen* s = QWidget::screen())
        return Screen(s);
    return Screen::mainScreen();
}

double Window::backingScaleFactor() const
{
    return devicePixelRatioF();
}

void Window::center()
{
    const auto s = screen();
    if (!s)
        return;
    const Rect vf = s->visibleFrame();
    const Rect f = frame();
    const double x = vf.x() + (vf.width() - f.width()) / 2;
    // A little above the middle.
    const double y = vf.y() + (vf.height() - f.height()) * 2.0 / 3.0;
    setFrameOrigin(Point(std::round(x), std::round(y)));
}

Point Window::convertPointToScreen(Point p) const
{
    // Flips from bottom-left to Qt's top-left origin: in a window 300 high, y 100 becomes row 200.
    // The point is rounded to whole pixels first.
    const QPoint local(qRound(p.x), height() - qRound(p.y));
    return Screen::fromQtGlobal(QPointF(mapToGlobal(local)));
}

Point Window::convertPointFromScreen(Point p) const
{
    const QPointF local = QPointF(mapFromGlobal(Screen::toQtGlobal(p).toPoint()));
    return Point(local.x(), height() - local.y());
}

Rect Window::convertRectToScreen(const Rect& r) const
{
    // Only the origin is converted. Window and screen share one scale and direction here, so the
    // size carries over unchanged.
    const Point o = convertPointToScreen(r.origin);
    return Rect(o, r.size);
}

Rect Window::convertRectFromScreen(const Rect& r) const
{
    const Point o = convertPointFromScreen(r.origin);
    return Rect(o, r.size);
}

Point Window::mouseLocationOutsideOfEventStream() const
{
    // Reads where the pointer is now, not where the last event put it; the result may lie outside
    // the window.
    const QPoint local = mapFromGlobal(QCursor::pos());
    return Point(local.x(), height() - local.y());
}

// --- content -------------------------------------------------------------------------------

void Window::setContentView(View* view)
{
    // Setting the same view again must stop here, or the delete below would destroy the view just
    // installed.
    if (view == m_contentView)
        return;
    View* old = m_contentView;
    m_contentView = view;
    if (view) {
        view->setParent(this);
        layoutContentView();
        view->show();
    }
    // The window owns its content view. The old one goes last, when m_contentView already names
    // the new view; passing null leaves the window without content.
    delete old;
}

void Window::layoutContentView()
{
    if (m_contentView)
        m_contentView->setFrame(Rect(0, 0, width(), height()));
}

bool Window::makeFirstResponder(QWidget* responder)
{
    if (!responder) {
        if (QWidget* f = focusWidget())
            f->clearFocus();
        return true;
    }
    // A widget of another window is refused, so this window's focus stays as it was.
    if (responder->window() != this)
        return false;
    responder->setFocus(Qt::OtherFocusReason);
    return true;
}

QWidget* Window::firstResponder() const
{
    return focusWidget();
}

bool Window::selectNextKeyView()
{
    QWidget* to = KeyViewLoop(this).next(focusWidget());
    if (!to)
        return false;
    to->setFocus(Qt::TabFocusReason);
    return true;
}

bool Window::selectPreviousKeyView()
{
    QWidget* to = KeyViewLoop(this).previous(focusWidget());
    if (!to)
        return false;
    to->setFocus(Qt::BacktabFocusReason);
    return true;
}

bool Window::focusNextPrevChild(bool next)
{
    return next ? selectNextKeyView() : selectPreviousKeyView();
}

// Prefers a close button drawn inside the window, so that button's own action runs, and falls back
// to performClose for closable windows. True means the request was handled, even if the delegate
// then refuses to close.
bool Window::performCloseControl()
{
    for (Button* b : findChildren<Button*>()) {
        // findChildren also returns buttons of windows nested under this one, and those must not
        // be clicked.
        if (b->window() != this || b->accessibilitySubrole() != AccessibilitySubrole::CloseButton)
            continue;
        if (!b->isEnabled() || b->isHiddenOrHasHiddenAncestor())
            continue;
        b->performClick();
        return true;
    }
    if (!(m_styleMask & WindowStyleMaskClosable))
        return false;
    performClose();
    return true;
}

bool Window::cancelOperation()
{
    return performCloseControl();
}

void Window::keyPressEvent(QKeyEvent* e)
{
    // Other modifier bits, such as the keypad one, are masked out so they do not keep a shortcut
    // from matching.
    const Qt::KeyboardModifiers held
        = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (e->key() == Qt::Key_Escape && held == Qt::NoModifier && cancelOperation()) {
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_W && held == Qt::ControlModifier && closesOnCloseKey() && performCloseControl()) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Offers the key to the buttons of this window in turn and stops at the first that takes it, so
// one key press triggers one button at most.
bool Window::performKeyEquivalent(const QKeyEvent* event)
{
    for (Button* b : findChildren<Button*>())
        if (b->window() == this && b->performKeyEquivalent(event))
            return true;
    return false;
}

// --- ordering and key state ----------------------------------------------------------------

void Window::ensureNativeHandle()
{
    if (!windowHandle())
        create();
}

void Window::orderFront()
{
    // The activation policy may have changed since the flags were last built. This comes before
    // the handle is used, because new flags can replace the native window and its transient parent
    // with it.
    updateWindowFlags();
    ensureNativeHandle();
    if (m_parentWindow && m_parentWindow->windowHandle())
        windowHandle()->setTransientParent(m_parentWindow->windowHandle());
    show();
    raise();
}

void Window::orderFrontRegardless()
{
    orderFront();
}

void Window::orderBack()
{
    show();
    lower();
}

void Window::orderOut()
{
    // Read before anything is hidden, since a hidden window is no longer the active one.
    const bool wasKey = isVisible() && isKeyWindow();
    if (m_attachedSheet)
        m_attachedSheet->hide();
    // Children are hidden but stay attached. Entries whose window was destroyed are null and
    // skipped.
    for (const auto& c : m_children)
        if (c)
            c->hide();
    hide();
    if (wasKey)
        passKeyOn();
}

void Window::passKeyOn()
{
    // The key window going away hands the keyboard to the newest other window of the program, as
    // the desktop's own rule does. Window managers pick by rules of their own (openbox passes over
    // windows kept out of the task list), which can leave a keyboard user with no window at all.
    if (!Application::exists())
        return;
    const QList<Window*> windows = Application::shared().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        Window* w = *it;
        // Tooltips are passed over by role, so one with a titled style mask cannot end up with the
        // keyboard.
        if (w != this && w->isVisible() && w->canBecomeKeyWindow() && w->m_role != WindowRole::Tooltip) {
            w->makeKeyWindow();
            return;
        }
    }
}

void Window::makeKeyWindow()
{
    if (!canBecomeKeyWindow() || !isVisible())
        return;
    activateWindow();
    // Offscreen and some window managers activate later; the key state follows the event.
}

void Window::makeKeyAndOrderFront()
{
    orderFront();
    makeKeyWindow();
}

void Window::makeMainWindow()
{
    if (canBecomeMainWindow())
        makeKeyWindow();
}

// Asks Qt each time. m_wasKey holds only the state last announced and can lag behind.
bool Window::isKeyWindow() const
{
    return QApplication::activeWindow() == this;
}

bool Window::isMainWindow() const
{
    return Application::shared().mainWindow() == this;
}

void Window::zoom()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void Window::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

// Closes without asking the delegate; performClose does the asking. The window is told and hidden
// but not deleted, so it can be shown again.
void Window::close()
{
    // A handler that calls close again while being told of the closing returns here, which
    // prevents endless recursion.
    if (m_closing)
        return;
    m_closing = true;
    // Observers may delete the window while handling the notification, so the pointer is checked
    // before members are touched again.
    QPointer<Window> self(this);
    platform::NotificationCenter::defaultCenter().post(WindowWillCloseNotification, this);
    if (!self)
        return;
    if (m_delegate)
        m_delegate->windowWillClose(*this);
    Q_EMIT willClose();
    if (!self)
        return;
    // A sheet closed without ending still answers its parent, so the parent is never left waiting.
    if (m_sheetParent)
        m_sheetParent->endSheet(this, ModalResponse::Abort);
    // Hides after the sheet has been ended, and passes the keyboard on if this was the key window.
    orderOut();
    m_closing = false;
}

void Window::performClose()
{
    if (m_delegate && !m_delegate->windowShouldClose(*this))
        return;
    close();
}

void Window::keyStateChanged(bool key)
{
    // One activation can arrive through both event and changeEvent; comparing with the last state
    // lets it be announced once.
    if (key == m_wasKey)
        return;
    m_wasKey = key;
    auto& center = platform::NotificationCenter::defaultCenter();
    // Each of the three announcements can run code that deletes the window, so the pointer is
    // tested before the next one.
    QPointer<Window> self(this);
    if (key) {
        center.post(WindowDidBecomeKeyNotification, this);
        if (self && m_delegate)
            m_delegate->windowDidBecomeKey(*this);
        if (self)
            Q_EMIT didBecomeKey();
    } else {
        center.post(WindowDidResignKeyNotification, this);
        if (self && m_delegate)
            m_delegate->windowDidResignKey(*this);
        if (self)
            Q_EMIT didResignKey();
    }
}

// --- child windows and sheets ------------------------------------------------------------

void Window::addChildWindow(Window* child, WindowOrderingMode ordering)
{
    if (!child || child == this)
        return;
    // A child has one parent at a time, so it leaves the former one first; otherwise both would
    // move and hide it.
    if (child->m_parentWindow && child->m_parentWindow != this)
        child->m_parentWindow->removeChildWindow(child);
    child->m_parentWindow = this;
    if (std::find(m_children.begin(), m_children.end(), child) == m_children.end())
        m_children.emplace_back(child);
    // The transient link is set between native windows, so both must exist even if neither has
    // been shown.
    ensureNativeHandle();
    child->ensureNativeHandle();
    child->windowHandle()->setTransientParent(windowHandle());
    if (ordering == WindowOrderingMode::Above && isVisible())
        child->orderFront();
}

void Window::removeChildWindow(Window* child)
{
    if (!child)
        return;
    // Entries of destroyed children are swept out along with the one asked for.
    m_children.erase(std::remove_if(m_children.begin(), m_children.end(),
                         [child](const QPointer<Window>& c) { return !c || c == child; }),
        m_children.end());
    if (child->m_parentWindow == this) {
        child->m_parentWindow = nullptr;
        // A window that is also a sheet keeps its transient link, which its sheet parent still
        // needs.
        if (child->windowHandle() && !child->m_sheetParent)
            child->windowHandle()->setTransientParent(nullptr);
    }
}

std::vector<Window*> Window::childWindows() const
{
    std::vector<Window*> out;
    for (const auto& c : m_children)
        if (c)
            out.push_back(c.data());
    return out;
}

Window* Window::attachedSheet() const
{
    return m_attachedSheet.data();
}

std::vector<Window*> Window::sheets() const
{
    std::vector<Window*> out;
    if (m_attachedSheet)
        out.push_back(m_attachedSheet.data());
    return out;
}

// Shows the sheet at once or queues it behind the attached one. A null sheet, the window itself,
// or a sheet that already has a parent is ignored, and its completion is not called.
void Window::beginSheet(Window* sheet, std::function<void(int)> completion)
{
    if (!sheet || sheet == this || sheet->m_sheetParent)
        return;
    if (m_attachedSheet) {
        m_pendingSheets.push_back({sheet, std::move(completion)});
        return;
    }
    // Stored before the sheet is shown, so that an endSheet made during presentation finds it.
    m_sheetCompletion = std::move(completion);
    presentSheet(sheet);
}

void Window::presentSheet(Window* sheet)
{
    m_attachedSheet = sheet;
    sheet->m_sheetParent = this;
    // Qt applies a change of modality only when a window is next shown, so an already visible
    // sheet is hidden first.
    sheet->hide();
    sheet->setWindowModality(Qt::WindowModal);
    ensureNativeHandle();
    sheet->ensureNativeHandle();
    sheet->windowHandle()->setTransientParent(windowHandle());
    placeSheet(sheet);
    sheet->updateWindowFlags();
    sheet->show();
    // Placed again once shown, when its own frame margins are known.
    placeSheet(sheet);
    sheet->raise();
    sheet->activateWindow();
    updateShapeWithoutCompositing();
}

void Window::placeSheet(Window* sheet)
{
    const Rect content = contentRectForFrameRect(frame());
    // A line of no height along the top of the content, in content coordinates; the delegate may
    // return another one.
    Rect anchor(0, content.height(), content.width(), 0);
    if (m_delegate)
        anchor = m_delegate->willPositionSheet(*this, *sheet, anchor);
    const Rect s = sheet->frame();
    // Content at x 100 and 600 wide centres a 400 wide sheet at 200. With its top line at 700, a
    // sheet 150 high gets y 550.
    const double x = content.x() + anchor.x() + (anchor.width() - s.width()) / 2;
    const double top = content.y() + anchor.y();
    Rect placed(std::round(x), std::round(top - s.height()), s.width(), s.height());
    // A sheet wider than a window near the screen's edge would hang off it: the sheet opens
    // wholly inside the screen that holds the window.
    if (const auto holder = screen())
        placed = holder->fittedInVisibleFrame(placed);
    sheet->setFrame(placed);
    if (isVisible())
        updateShapeWithoutCompositing();
}

// Ends an attached or queued sheet and hands the response to its completion. A sheet that is
// neither is ignored. After an attached sheet ends, the next queued one is presented.
void Window::endSheet(Window* sheet, int response)
{
    if (!sheet)
        return;
    if (sheet != m_attachedSheet) {
        // A queued sheet ends before it was shown: its completion still gets the answer.
        for (auto it = m_pendingSheets.begin(); it != m_pendingSheets.end(); ++it) {
            if (it->sheet == sheet) {
                // Moved out before erase destroys the entry. The completion runs last because it
                // may change the queue, and the loop is left at once since the iterator is no
                // longer valid.
                auto completion = std::move(it->completion);
                m_pendingSheets.erase(it);
                if (completion)
                    completion(response);
                return;
            }
        }
        return;
    }
    // All sheet state is cleared before the completion runs, so the completion can begin a new
    // sheet on this window straight away.
    auto completion = std::move(m_sheetCompletion);
    m_sheetCompletion = nullptr;
    m_attachedSheet = nullptr;
    sheet->m_sheetParent = nullptr;
    sheet->hide();
    sheet->setWindowModality(Qt::NonModal);
    if (isVisible())
        updateShapeWithoutCompositing();
    // A sheet that is also a child window keeps its link to that parent.
    if (sheet->windowHandle() && !sheet->m_parentWindow)
        sheet->windowHandle()->setTransientParent(nullptr);
    QPointer<Window> self(this);
    if (completion)
        completion(response);
    if (!self)
        return;
    // If the completion began another sheet, the loop does not run and the queue waits for that
    // one. Otherwise it ends with the first sheet it presents.
    while (!m_attachedSheet && !m_pendingSheets.empty()) {
        PendingSheet next = std::move(m_pendingSheets.front());
        m_pendingSheets.erase(m_pendingSheets.begin());
        // The queued sheet was destroyed while waiting; its completion is answered with Abort and
        // the next one is tried.
        if (!next.sheet) {
            if (next.completion)
                next.completion(ModalResponse::Abort);
            continue;
        }
        m_sheetCompletion = std::move(next.completion);
        presentSheet(next.sheet);
    }
}

// --- events --------------------------------------------------------------------------------

bool Window::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate)
        keyStateChanged(isKeyWindow());
    return QWidget::event(e);
}

void Window::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange)
        keyStateChanged(isKeyWindow());
    QWidget::changeEvent(e);
}

void Window::closeEvent(QCloseEvent* e)
{
    // A close from outside (the window manager, QWidget::close): asks the delegate.
    if (m_closing) {
        e->accept();
        return;
    }
    // The event is refused because close hides the window itself once the delegate agrees;
    // accepting it here would hide the window whatever the answer.
    e->ignore();
    performClose();
}

void Window::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The content gets its new size before the outline is taken, because the outline is rendered
    // from the content.
    layoutContentView();
    if (isVisible())
        updateShapeWithoutCompositing();
    if (m_attachedSheet)
        placeSheet(m_attachedSheet);
    platform::NotificationCenter::defaultCenter().post(WindowDidResizeNotification, this);
    if (m_delegate)
        m_delegate->windowDidResize(*this);
    Q_EMIT didResize();
}

void Window::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    const QPoint now = pos();
    if (m_havePos && now != m_lastPos) {
        // Child windows move with their parent.
        const QPoint delta = now - m_lastPos;
        for (const auto& c : m_children)
            if (c && c->isVisible())
                c->move(c->pos() + delta);
        // The sheet is placed anew instead of shifted, so it stays inside the screen as the window
        // nears an edge.
        if (m_attachedSheet)
            placeSheet(m_attachedSheet);
    }
    m_lastPos = now;
    m_havePos = true;
    platform::NotificationCenter::defaultCenter().post(WindowDidMoveNotification, this);
    if (m_delegate)
        m_delegate->windowDidMove(*this);
    Q_EMIT didMove();
}

void Window::paintEvent(QPaintEvent*)
{
    const QColor color = m_backgroundColor.toQColor();
    if (m_shaped) {
        // Inside the outline everything is opaque: the system's window colour under the content.
        const QColor under = color.alpha() > 0 ? color : Color::windowBackgroundColor().toQColor();
        QPainter p(this);
        // Source mode replaces the old pixels; blending a translucent colour would make it denser
        // with each repaint.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(rect(), QColor(under.red(), under.green(), under.blue()));
        return;
    }
    // A clear window paints nothing and leaves only what its content draws.
    if (!m_opaque && color.alpha() == 0)
        return;
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // An opaque window drops the colour's alpha, so nothing behind it shows through.
    p.fillRect(rect(), m_opaque && color.alpha() < 255 ? QColor(color.red(), color.green(), color.blue()) : color);
}

void Window::mousePressEvent(QMouseEvent* e)
{
    if (m_movableByBackground && e->button() == Qt::LeftButton && windowHandle()) {
        e->accept();
        // Where clients cannot place their own windows the compositor moves it. Elsewhere the
        // window follows the pointer itself: a window manager's move grab would take the focus
        // away (and close windows that close on focus loss), and without a manager nobody moves it.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && windowHandle()->startSystemMove())
            return;
        // The pointer's offset from the window's corner. Pressed at 500, 400 with the window at
        // 450, 380 it is 50, 20; moving the pointer to 510, 400 then puts the window at 460, 380.
        m_dragGrab = e->globalPosition().toPoint() - pos();
        return;
    }
    QWidget::mousePressEvent(e);
}

void Window::mouseMoveEvent(QMouseEvent* e)
{
    if (m_dragGrab && (e->buttons() & Qt::LeftButton)) {
        move(e->globalPosition().toPoint() - *m_dragGrab);
        e->accept();
        return;
    }
    QWidget::mouseMoveEvent(e);
}

void Window::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_dragGrab && e->button() == Qt::LeftButton) {
        m_dragGrab.reset();
        e->accept();
        return;
    }
    QWidget::mouseReleaseEvent(e);
}

void Window::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Before the window is mapped, so it never shows black first.
    updateShapeWithoutCompositing();
    // The parent's mask includes its sheet only while the sheet is visible, so it is recomputed
    // now.
    if (m_sheetParent && m_sheetParent->isVisible())
        m_sheetParent->updateShapeWithoutCompositing();
    // The link is set again at each show because a change of flags may have made a new native
    // window. A sheet parent takes precedence over an ordinary parent.
    QWindow* parentHandle = m_sheetParent ? m_sheetParent->windowHandle()
        : m_parentWindow                  ? m_parentWindow->windowHandle()
                                          : nullptr;
    if (parentHandle && windowHandle())
        windowHandle()->setTransientParent(parentHandle);
    // The window manager drops the state when a window is withdrawn: set again at every show,
    // before the window is mapped (Qt keeps what it finds there).
    if (m_role == WindowRole::Attached)
        keepOutOfTaskList();
    // A window of ours shown while a modal one runs (the panel opening at start) would stand over
    // it among the windows kept on top; the modal window is put back in front.
    const Qt::WindowType type = windowType();
    if (Application::exists() && type != Qt::Popup && type != Qt::ToolTip) {
        QPointer<Window> modal = Application::shared().modalWindow();
        if (modal && modal != this)
            QTimer::singleShot(0, modal, [modal] {
                if (modal && modal->isVisible())
                    modal->raise();
            });
    }
}

void Window::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    // Our own hide only: a window the desktop minimised or unmapped comes back as it was.
    if (!m_releasesWhenHidden || e->spontaneous())
        return;
    // Not at once: a panel closed and opened again straight away keeps its window.
    constexpr int kReleaseDelayMs = 2000;
    QTimer::singleShot(kReleaseDelayMs, this, [self = QPointer<Window>(this)] {
        // The window may have been shown again, or the setting turned off, during the delay.
        if (self && !self->isVisible() && self->m_releasesWhenHidden)
            self->releaseNativeWindow();
    });
}

void Window::releaseNativeWindow()
{
    // Without a native window there is nothing to release, as when an earlier timer has already
    // done it.
    if (!testAttribute(Qt::WA_WState_Created))
        return;
    // Destroys the native window and the backing store with it; the next show creates both.
    destroy(true, true);
    // The pictures it drew are drawn again for the next show.
    Image::discardNamedRenderings();
#ifdef __GLIBC__
    // The backing store's buffers were large blocks of the heap: hand the freed pages back.
    malloc_trim(0);
#endif
}

void Window::keepOutOfTaskList()
{
    // The window's own handle: after a change of flags Qt makes a new native window but the
    // widget's winId() can still name the one it destroyed.
    auto nativeId = [](const Window* w) { return w->windowHandle() ? w->windowHandle()->winId() : w->winId(); };
    addX11SkipStates(nativeId(this));
    // Once mapped the window manager keeps the state; a window mapped before the property was
    // there is asked for it as the desktop's rules say.
    QPointer<Window> self(this);
    QTimer::singleShot(0, this, [self, nativeId] {
        // By the time this runs the window may be hidden or have another role, and the request
        // would then be wrong for it.
        if (self && self->isVisible() && self->m_role == WindowRole::Attached)
            requestX11SkipStates(nativeId(self.data()));
    });
}

} // namespace ui
