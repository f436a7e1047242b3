/*
 * Sets and reads the application's cursor through Qt's override cursor, where having no override
 * stands for the arrow.
 */
#include "platform/ui/Cursor.h"

#include <QGuiApplication>

namespace ui {

void Cursor::set() const
{
    // One application-wide shape at a time: replace, never stack.
    if (QGuiApplication::overrideCursor()) {
        // The arrow is shown by removing the override, which lets the widgets' own cursors appear
        // again.
        if (cursor_.shape() == Qt::ArrowCursor)
            QGuiApplication::restoreOverrideCursor();
        else
            QGuiApplication::changeOverrideCursor(cursor_);
    } else if (cursor_.shape() != Qt::ArrowCursor) {
        QGuiApplication::setOverrideCursor(cursor_);
    }
}

Cursor Cursor::current()
{
    if (const QCursor* c = QGuiApplication::overrideCursor())
        return Cursor(*c);
    return arrow();
}

} // namespace ui
