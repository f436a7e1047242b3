/*
 * Answers a request for the name with the display name and leaves the other texts to Qt's class.
 */
#include "platform/ui/accessibility/AccessibilityApplicationInterface.h"

#include <QGuiApplication>

namespace ui {

QString AccessibilityApplicationInterface::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return QGuiApplication::applicationDisplayName();
    return QAccessibleApplication::text(t);
}

} // namespace ui
