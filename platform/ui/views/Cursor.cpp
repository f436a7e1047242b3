/*
 * Holds the application's pointer shape in QGuiApplication's override cursor, with the arrow kept
 * as no override, so current() answers arrow() when none is set.
 */
#include "platform/ui/views/Cursor.h"

#include <QGuiApplication>

namespace ui {

void Cursor::set() const
{
    // One application-wide shape at a time: replace, never stack.
    if (QGuiApplication::overrideCursor()) {
        // Dropping the override lets widgets show their own cursors again.
        if (m_cursor.shape() == Qt::ArrowCursor)
            QGuiApplication::restoreOverrideCursor();
        else
            QGuiApplication::changeOverrideCursor(m_cursor);
    } else if (m_cursor.shape() != Qt::ArrowCursor) {
        QGuiApplication::setOverrideCursor(m_cursor);
    }
}

Cursor Cursor::current()
{
    if (const QCursor* c = QGuiApplication::overrideCursor())
        return Cursor(*c);
    return arrow();
}

} // namespace ui
