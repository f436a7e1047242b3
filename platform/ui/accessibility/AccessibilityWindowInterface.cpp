#include "platform/ui/accessibility/AccessibilityWindowInterface.h"

#include <QGuiApplication>

#include "platform/ui/app/Window.h"

namespace ui {

AccessibilityWindowInterface::AccessibilityWindowInterface(Window* window)
    : QAccessibleWidget(window, QAccessible::Window)
{
}

QString AccessibilityWindowInterface::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const QString title = static_cast<Window*>(widget())->title();
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

} // namespace ui
