#pragma once

#include <QCursor>

namespace ui {

// A pointer shape. set() changes the shape under the pointer for the whole application until
// the next set (there is no stack); views show theirs through cursor rectangles.
class Cursor {
public:
    Cursor() = default;
    explicit Cursor(const QCursor& cursor) : m_cursor(cursor) {}

    static Cursor arrow() { return Cursor(QCursor(Qt::ArrowCursor)); }
    static Cursor pointingHand() { return Cursor(QCursor(Qt::PointingHandCursor)); }
    static Cursor iBeam() { return Cursor(QCursor(Qt::IBeamCursor)); }
    static Cursor openHand() { return Cursor(QCursor(Qt::OpenHandCursor)); }
    static Cursor closedHand() { return Cursor(QCursor(Qt::ClosedHandCursor)); }
    static Cursor resizeLeftRight() { return Cursor(QCursor(Qt::SizeHorCursor)); }
    static Cursor resizeUpDown() { return Cursor(QCursor(Qt::SizeVerCursor)); }
    static Cursor operationNotAllowed() { return Cursor(QCursor(Qt::ForbiddenCursor)); }

    void set() const;
    static Cursor current();

    Qt::CursorShape shape() const { return m_cursor.shape(); }
    const QCursor& qcursor() const { return m_cursor; }
    friend bool operator==(const Cursor& a, const Cursor& b) { return a.shape() == b.shape(); }

private:
    QCursor m_cursor{Qt::ArrowCursor};
};

} // namespace ui
