/*
 * Adjusts Qt's stock widget answers for a window: its name, its role when the content view marks
 * it as an alert, and its rectangle. Other queries fall through to QAccessibleWidget.
 */
#include "platform/ui/accessibility/AccessibilityWindowInterface.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/app/Window.h"
#include "platform/ui/views/View.h"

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

namespace ui {

QAccessible::Role AccessibilityWindowInterface::role() const
{
    // Looked up on each call, so a content view or subrole set after construction still counts.
    const View* content = static_cast<Window*>(widget())->contentView();
    if (content && content->accessibilitySubrole() == AccessibilitySubrole::Alert)
        return QAccessible::AlertMessage;
    return QAccessibleWidget::role();
}

QRect AccessibilityWindowInterface::rect() const
{
    // In device pixels, as the window's elements report theirs.
    const QRect r = QAccessibleWidget::rect();
    const QScreen* screen = widget()->screen();
    const double ratio = screen ? screen->devicePixelRatio() : 1;
    // Rounds outwards: at ratio 1.5, x 11 and width 101 span 16.5 to 168, which becomes x 16 and
    // width 152.
    return QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio).toAlignedRect();
}

} // namespace ui
