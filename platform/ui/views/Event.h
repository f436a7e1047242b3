#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

#include "platform/ui/views/Geometry.h"

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace ui {

class Window;

enum class EventType {
    None,
    LeftMouseDown,
    LeftMouseUp,
    RightMouseDown,
    RightMouseUp,
    OtherMouseDown,
    OtherMouseUp,
    MouseMoved,
    LeftMouseDragged,
    RightMouseDragged,
    OtherMouseDragged,
    MouseEntered,
    MouseExited,
    KeyDown,
    KeyUp,
    FlagsChanged,
    ScrollWheel,
};

// Event masks for monitors: one bit per event type.
using EventMask = std::uint64_t;
constexpr EventMask eventMaskFor(EventType type)
{
    return EventMask(1) << unsigned(type);
}
constexpr EventMask EventMaskAny = ~EventMask(0);
constexpr EventMask EventMaskMouseDown = eventMaskFor(EventType::LeftMouseDown)
    | eventMaskFor(EventType::RightMouseDown) | eventMaskFor(EventType::OtherMouseDown);
constexpr EventMask EventMaskMouseUp = eventMaskFor(EventType::LeftMouseUp) | eventMaskFor(EventType::RightMouseUp)
    | eventMaskFor(EventType::OtherMouseUp);
constexpr EventMask EventMaskMouseDragged = eventMaskFor(EventType::LeftMouseDragged)
    | eventMaskFor(EventType::RightMouseDragged) | eventMaskFor(EventType::OtherMouseDragged);

// Modifier flags with the platform's bit values. Command is the Ctrl key; Control is Meta.
enum ModifierFlag : unsigned {
    ModifierCapsLock = 1u << 16,
    ModifierShift = 1u << 17,
    ModifierControl = 1u << 18,
    ModifierOption = 1u << 19,
    ModifierCommand = 1u << 20,
    ModifierNumericPad = 1u << 21,
    ModifierFunction = 1u << 23,
    ModifierDeviceIndependentMask = 0xFFFF0000u,
};
unsigned modifierFlagsFromQt(Qt::KeyboardModifiers modifiers);

// Virtual key codes of the platform's US layout for the keys the system compares against.
namespace keycode {
constexpr int Return = 36, Tab = 48, Space = 49, Delete = 51, Escape = 53, KeypadEnter = 76, Home = 115, PageUp = 116,
              ForwardDelete = 117, End = 119, PageDown = 121, LeftArrow = 123, RightArrow = 124, DownArrow = 125,
              UpArrow = 126, F10 = 109, ContextualMenu = 110;
}
// The platform key code of a Qt key, or −1.
int keyCodeFromQt(int qtKey);

// One input event. Locations are in the window's coordinates: y up from the bottom edge of the
// top-level widget.
class Event {
public:
    Event() = default;
    static Event mouse(
        EventType type, Point locationInWindow, unsigned modifiers, int clickCount, QWidget* window = nullptr);
    static Event key(EventType type, int keyCode, const QString& characters, unsigned modifiers, bool isARepeat = false,
        QWidget* window = nullptr);
    // Built from a Qt event delivered to widget (any widget of the window). None for other kinds.
    static Event fromQt(const QEvent* event, QWidget* widget, int clickCount = 1);

    EventType type() const { return m_type; }
    Point locationInWindow() const { return m_location; }
    unsigned modifierFlags() const { return m_modifiers; }
    int clickCount() const { return m_clickCount; }
    // 0 left, 1 right, 2 middle.
    int buttonNumber() const { return m_buttonNumber; }
    int keyCode() const { return m_keyCode; }
    int qtKey() const { return m_qtKey; }
    QString characters() const { return m_characters; }
    QString charactersIgnoringModifiers() const { return m_charactersIgnoringModifiers; }
    bool isARepeat() const { return m_isARepeat; }
    // Scrolling: positive y = content moves down (wheel away from the user).
    double scrollingDeltaX() const { return m_deltaX; }
    double scrollingDeltaY() const { return m_deltaY; }
    bool hasPreciseScrollingDeltas() const { return m_precise; }
    double timestamp() const { return m_timestamp; }
    // The top-level widget the event belongs to, and its ui::Window when it has one.
    QWidget* windowWidget() const { return m_windowWidget; }
    Window* window() const;

    // The modifier flags being held now.
    static unsigned currentModifierFlags();
    // The pointer in y-up global (screen) coordinates.
    static Point mouseLocation();

    void setLocationInWindow(Point p) { m_location = p; }
    void setModifierFlags(unsigned m) { m_modifiers = m; }
    void setClickCount(int c) { m_clickCount = c; }
    void setScrollingDeltas(double dx, double dy, bool precise)
    {
        m_deltaX = dx;
        m_deltaY = dy;
        m_precise = precise;
    }
    void setType(EventType t) { m_type = t; }

private:
    EventType m_type = EventType::None;
    Point m_location;
    unsigned m_modifiers = 0;
    int m_clickCount = 0;
    int m_buttonNumber = 0;
    int m_keyCode = -1;
    int m_qtKey = 0;
    QString m_characters;
    QString m_charactersIgnoringModifiers;
    bool m_isARepeat = false;
    double m_deltaX = 0, m_deltaY = 0;
    bool m_precise = false;
    double m_timestamp = 0;
    QPointer<QWidget> m_windowWidget;
};

// y-up global coordinates: y measured from the bottom of the primary screen.
Point globalQtToScreen(const QPointF& qtGlobal);
QPointF screenToGlobalQt(Point screen);
Rect globalQtRectToScreen(const QRectF& qtGlobal);
QRectF screenRectToGlobalQt(const Rect& screen);

} // namespace ui
