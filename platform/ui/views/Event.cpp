/*
 * Builds Event values from Qt input events or from given parts, and converts points and rectangles
 * between Qt's y-down global space and a y-up screen space. Event::fromQt does the main work: it
 * picks a type from the Qt type and buttons, flips the position against the height of the
 * top-level widget, and sends modifiers and keys through modifierFlagsFromQt and keyCodeFromQt.
 * Timestamps come from the clock when the Event is built, not from the Qt event. Window locations
 * flip against the window's height and screen locations against the primary screen, so the two
 * kinds must not be mixed.
 */
#include "platform/ui/views/Event.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>

#include <unordered_map>

#include "platform/ui/views/View.h"

namespace ui {

namespace {

// Event times are wall-clock seconds.
double nowSeconds()
{
    return QDateTime::currentMSecsSinceEpoch() / 1000.0;
}

} // namespace

unsigned modifierFlagsFromQt(Qt::KeyboardModifiers m)
{
    // ModifierCapsLock and ModifierFunction are never set here, because Qt's modifier set has no
    // bit for them. Ctrl+Shift gives 1 << 20 | 1 << 17, that is 0x120000.
    unsigned flags = 0;
    if (m & Qt::ShiftModifier)
        flags |= ModifierShift;
    if (m & Qt::ControlModifier)
        flags |= ModifierCommand;
    if (m & Qt::MetaModifier)
        flags |= ModifierControl;
    if (m & Qt::AltModifier)
        flags |= ModifierOption;
    if (m & Qt::KeypadModifier)
        flags |= ModifierNumericPad;
    return flags;
}

int keyCodeFromQt(int qtKey)
{
    // Built once, on the first call. The codes follow no numeric order (6 is 22 but 5 is 23), so
    // they can't be computed from the Qt key. Qt reports Shift+Tab as Key_Backtab, hence two
    // entries for Tab. Watch the names: Qt's Backspace maps to keycode::Delete, and Qt's Delete to
    // keycode::ForwardDelete.
    static const std::unordered_map<int, int> table = {
        {Qt::Key_A, 0},
        {Qt::Key_S, 1},
        {Qt::Key_D, 2},
        {Qt::Key_F, 3},
        {Qt::Key_H, 4},
        {Qt::Key_G, 5},
        {Qt::Key_Z, 6},
        {Qt::Key_X, 7},
        {Qt::Key_C, 8},
        {Qt::Key_V, 9},
        {Qt::Key_B, 11},
        {Qt::Key_Q, 12},
        {Qt::Key_W, 13},
        {Qt::Key_E, 14},
        {Qt::Key_R, 15},
        {Qt::Key_Y, 16},
        {Qt::Key_T, 17},
        {Qt::Key_1, 18},
        {Qt::Key_2, 19},
        {Qt::Key_3, 20},
        {Qt::Key_4, 21},
        {Qt::Key_6, 22},
        {Qt::Key_5, 23},
        {Qt::Key_Equal, 24},
        {Qt::Key_9, 25},
        {Qt::Key_7, 26},
        {Qt::Key_Minus, 27},
        {Qt::Key_8, 28},
        {Qt::Key_0, 29},
        {Qt::Key_BracketRight, 30},
        {Qt::Key_O, 31},
        {Qt::Key_U, 32},
        {Qt::Key_BracketLeft, 33},
        {Qt::Key_I, 34},
        {Qt::Key_P, 35},
        {Qt::Key_Return, keycode::Return},
        {Qt::Key_L, 37},
        {Qt::Key_J, 38},
        {Qt::Key_Apostrophe, 39},
        {Qt::Key_K, 40},
        {Qt::Key_Semicolon, 41},
        {Qt::Key_Backslash, 42},
        {Qt::Key_Comma, 43},
        {Qt::Key_Slash, 44},
        {Qt::Key_N, 45},
        {Qt::Key_M, 46},
        {Qt::Key_Period, 47},
        {Qt::Key_Tab, keycode::Tab},
        {Qt::Key_Backtab, keycode::Tab},
        {Qt::Key_Space, keycode::Space},
        {Qt::Key_QuoteLeft, 50},
        {Qt::Key_Backspace, keycode::Delete},
        {Qt::Key_Escape, keycode::Escape},
        {Qt::Key_Enter, keycode::KeypadEnter},
        {Qt::Key_Home, keycode::Home},
        {Qt::Key_PageUp, keycode::PageUp},
        {Qt::Key_Delete, keycode::ForwardDelete},
        {Qt::Key_End, keycode::End},
        {Qt::Key_PageDown, keycode::PageDown},
        {Qt::Key_Left, keycode::LeftArrow},
        {Qt::Key_Right, keycode::RightArrow},
        {Qt::Key_Down, keycode::DownArrow},
        {Qt::Key_Up, keycode::UpArrow},
        {Qt::Key_F10, keycode::F10},
        {Qt::Key_Menu, keycode::ContextualMenu},
        {Qt::Key_Shift, 56},
        {Qt::Key_Control, 55},
        {Qt::Key_Meta, 59},
        {Qt::Key_Alt, 58},
        {Qt::Key_CapsLock, 57},
    };
    auto it = table.find(qtKey);
    // The miss value has to be negative, since 0 is the code of the A key.
    return it == table.end() ? -1 : it->second;
}

Event Event::mouse(EventType type, Point locationInWindow, unsigned modifiers, int clickCount, QWidget* window)
{
    // The location is stored as given, so the caller must already have it in y-up window
    // coordinates.
    Event e;
    e.m_type = type;
    e.m_location = locationInWindow;
    e.m_modifiers = modifiers;
    e.m_clickCount = clickCount;
    e.m_windowWidget = window;
    e.m_timestamp = nowSeconds();
    // The button number follows from the type; left-button, move and other types keep the default
    // 0.
    if (type == EventType::RightMouseDown || type == EventType::RightMouseUp || type == EventType::RightMouseDragged)
        e.m_buttonNumber = 1;
    else if (type == EventType::OtherMouseDown || type == EventType::OtherMouseUp
        || type == EventType::OtherMouseDragged)
        e.m_buttonNumber = 2;
    return e;
}

Event Event::key(
    EventType type, int keyCode, const QString& characters, unsigned modifiers, bool isARepeat, QWidget* window)
{
    Event e;
    e.m_type = type;
    e.m_keyCode = keyCode;
    e.m_characters = characters;
    // Both strings get the same text, so a caller who needs them to differ can't use this factory.
    // The Qt key stays 0 and the location stays at the origin.
    e.m_charactersIgnoringModifiers = characters;
    e.m_modifiers = modifiers;
    e.m_isARepeat = isARepeat;
    e.m_windowWidget = window;
    e.m_timestamp = nowSeconds();
    return e;
}

namespace {

// Presses and releases are told apart by the button that changed. A move changes no button, so
// there the set of held buttons decides.
EventType mouseType(QEvent::Type t, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    auto pick = [](Qt::MouseButton b, EventType left, EventType right, EventType other) {
        if (b == Qt::LeftButton)
            return left;
        if (b == Qt::RightButton)
            return right;
        return other;
    };
    switch (t) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it must count as a mouse down too;
    // only the click count shows the difference.
    case QEvent::MouseButtonDblClick:
        return pick(button, EventType::LeftMouseDown, EventType::RightMouseDown, EventType::OtherMouseDown);
    case QEvent::MouseButtonRelease:
        return pick(button, EventType::LeftMouseUp, EventType::RightMouseUp, EventType::OtherMouseUp);
    case QEvent::MouseMove:
        // With several buttons held, left wins over right and right over the rest: left and right
        // together give LeftMouseDragged.
        if (buttons & Qt::LeftButton)
            return EventType::LeftMouseDragged;
        if (buttons & Qt::RightButton)
            return EventType::RightMouseDragged;
        if (buttons != Qt::NoButton)
            return EventType::OtherMouseDragged;
        return EventType::MouseMoved;
    default:
        return EventType::None;
    }
}

} // namespace

Event Event::fromQt(const QEvent* event, QWidget* widget, int clickCount)
{
    Event e;
    // A null event gives a default Event: type None, no window and timestamp 0.
    if (!event)
        return e;
    QWidget* top = widget ? widget->window() : nullptr;
    e.m_windowWidget = top;
    e.m_timestamp = nowSeconds();
    auto toWindow = [&](const QPointF& local) {
        // With no widget there is no height to flip against, so y is only negated: (10, 20)
        // becomes (10, -20).
        if (!top || !widget)
            return Point(local.x(), -local.y());
        // Maps to the top-level widget first, then flips. For a child at (30, 40) in a window 300
        // high, local (10, 20) is (40, 60) in the window and becomes (40, 240).
        const QPointF inTop = widget->mapTo(top, local);
        return Point(inTop.x(), top->height() - inTop.y());
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto* m = static_cast<const QMouseEvent*>(event);
        e.m_type = mouseType(event->type(), m->button(), m->buttons());
        e.m_location = toWindow(m->position());
        e.m_modifiers = modifierFlagsFromQt(m->modifiers());
        // The count is the caller's, as it isn't read from the Qt event. Plain moves get 0, while
        // drags and releases keep it.
        e.m_clickCount = e.m_type == EventType::MouseMoved ? 0 : clickCount;
        e.m_buttonNumber = m->button() == Qt::RightButton ? 1 : (m->button() == Qt::MiddleButton ? 2 : 0);
        break;
    }
    case QEvent::Enter: {
        auto* m = static_cast<const QEnterEvent*>(event);
        e.m_type = EventType::MouseEntered;
        e.m_location = toWindow(m->position());
        e.m_modifiers = currentModifierFlags();
        break;
    }
    case QEvent::Leave:
        e.m_type = EventType::MouseExited;
        // A Leave event carries neither position nor modifiers, so both are read from the system
        // now. The pointer may already be outside the widget.
        e.m_location = widget ? toWindow(widget->mapFromGlobal(QCursor::pos())) : Point();
        e.m_modifiers = currentModifierFlags();
        break;
    case QEvent::Wheel: {
        auto* w = static_cast<const QWheelEvent*>(event);
        e.m_type = EventType::ScrollWheel;
        e.m_location = toWindow(w->position());
        e.m_modifiers = modifierFlagsFromQt(w->modifiers());
        // Pixel deltas are taken unchanged and marked precise. Readers must check that flag,
        // because 3 means three pixels with it and three lines without it.
        if (!w->pixelDelta().isNull()) {
            e.m_deltaX = w->pixelDelta().x();
            e.m_deltaY = w->pixelDelta().y();
            e.m_precise = true;
        } else {
            // Wheels without pixel deltas report lines: one notch (120) is one line.
            e.m_deltaX = w->angleDelta().x() / 120.0;
            // Fine-grained wheels can send less than a notch, so the division is in floating
            // point: 60 gives 0.5, 240 gives 2.
            e.m_deltaY = w->angleDelta().y() / 120.0;
        }
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* k = static_cast<const QKeyEvent*>(event);
        const int key = k->key();
        // Both press and release of a modifier key become FlagsChanged, so handlers for KeyDown
        // and KeyUp don't see these keys. AltGr has no entry in the key table; its key code is -1
        // and only qtKey identifies it.
        const bool modifierKey = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta
            || key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
        e.m_type = modifierKey ? EventType::FlagsChanged
                               : (event->type() == QEvent::KeyPress ? EventType::KeyDown : EventType::KeyUp);
        e.m_qtKey = key;
        e.m_keyCode = keyCodeFromQt(key);
        e.m_characters = k->text();
        // With modifiers held, text() may be a control character or a capital. For printable ASCII
        // the string is made from the key instead: Ctrl+C gives "c" and Shift+A gives "a". Other
        // keys fall back to the text.
        e.m_charactersIgnoringModifiers
            = (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) ? QString(QChar(key)).toLower() : k->text();
        e.m_modifiers = modifierFlagsFromQt(k->modifiers());
        e.m_isARepeat = k->isAutoRepeat();
        // Key events have no position, so the pointer's is used; without a widget the location
        // stays at the origin.
        if (top && widget)
            e.m_location = toWindow(widget->mapFromGlobal(QCursor::pos()));
        break;
    }
    default:
        // Other kinds keep type None, though window and timestamp are already set, so callers must
        // test the type.
        break;
    }
    return e;
}

Window* Event::window() const
{
    // The widget is held by a QPointer, so once it is destroyed this passes null and not a
    // dangling pointer.
    return View::windowForWidget(m_windowWidget);
}

unsigned Event::currentModifierFlags()
{
    // Asks the input device itself, so the answer doesn't depend on which events have been
    // processed so far.
    return modifierFlagsFromQt(QGuiApplication::queryKeyboardModifiers());
}

Point Event::mouseLocation()
{
    return globalQtToScreen(QCursor::pos());
}

namespace {

QRect primaryGeometry()
{
    QScreen* s = QGuiApplication::primaryScreen();
    // Without a screen the empty rectangle has top and height 0, and the conversions below just
    // negate y.
    return s ? s->geometry() : QRect();
}

} // namespace

Point globalQtToScreen(const QPointF& p)
{
    const QRect g = primaryGeometry();
    // Uses top plus height because QRect::bottom() is one less. On a primary screen 1080 high with
    // top 0, y 100 becomes 980, and y 1200 on a screen below it becomes -120.
    return Point(p.x(), g.top() + g.height() - p.y());
}

QPointF screenToGlobalQt(Point p)
{
    const QRect g = primaryGeometry();
    return QPointF(p.x, g.top() + g.height() - p.y);
}

Rect globalQtRectToScreen(const QRectF& r)
{
    const QRect g = primaryGeometry();
    // The origin moves from the top-left to the bottom-left corner, so the height is subtracted as
    // well: y 100 with height 200 on a 1080 screen gives 780.
    return Rect(r.x(), g.top() + g.height() - r.y() - r.height(), r.width(), r.height());
}

QRectF screenRectToGlobalQt(const Rect& r)
{
    const QRect g = primaryGeometry();
    // The flip needs a non-negative height. A rectangle with y 500 and height -200 is first made y
    // 300, height 200, and then lands at 580 on a 1080 screen.
    const Rect s = r.standardized();
    return QRectF(s.origin.x, g.top() + g.height() - s.origin.y - s.size.height, s.size.width, s.size.height);
}

} // namespace ui
