#include "platform/ui/accessibility/AccessibilityViewInterface.h"

#include "platform/ui/accessibility/AccessibilityQtMapping.h"
#include "platform/ui/views/View.h"

namespace ui {

using M = AccessibilityQtMapping;

AccessibilityViewInterface::AccessibilityViewInterface(View* view) : QAccessibleWidget(view) {}

View* AccessibilityViewInterface::view() const
{
    return static_cast<View*>(widget());
}

QAccessible::Role AccessibilityViewInterface::role() const
{
    return M::role(*view());
}
QAccessible::State AccessibilityViewInterface::state() const
{
    return M::state(*view());
}
QString AccessibilityViewInterface::text(QAccessible::Text t) const
{
    return M::text(*view(), t);
}
QRect AccessibilityViewInterface::rect() const
{
    return M::rect(*view());
}
int AccessibilityViewInterface::childCount() const
{
    return M::childCount(*view());
}
QAccessibleInterface* AccessibilityViewInterface::child(int index) const
{
    return M::child(*view(), index);
}
int AccessibilityViewInterface::indexOfChild(const QAccessibleInterface* child) const
{
    return M::indexOfChild(*view(), child);
}
QAccessibleInterface* AccessibilityViewInterface::parent() const
{
    return M::parent(*view());
}
QStringList AccessibilityViewInterface::actionNames() const
{
    return M::actionNames(*view());
}
void AccessibilityViewInterface::doAction(const QString& action)
{
    M::doAction(*view(), action);
}

QAccessibleInterface* AccessibilityViewInterface::childAt(int x, int y) const
{
    for (int i = childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* c = child(i);
        if (c && c->rect().contains(x, y))
            return c;
    }
    return nullptr;
}

} // namespace ui
