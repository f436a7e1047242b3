/*
 * Answers Qt's accessibility queries for one element by forwarding them to the static functions of
 * AccessibilityQtMapping. The element may be destroyed before this object, so each forwarding
 * method checks isValid() before it dereferences element_. Once the element is gone, queries
 * return neutral values and actions do nothing.
 */
#include "platform/ui/AccessibilityElementInterface.h"

#include "platform/ui/AccessibilityElement.h"
#include "platform/ui/AccessibilityQtMapping.h"

namespace ui {

using M = AccessibilityQtMapping;

bool AccessibilityElementInterface::isValid() const { return AccessibilityElement::isLive(element_); }

QWindow* AccessibilityElementInterface::window() const
{
    // parent() is null once the element is gone, and the window is then null too.
    QAccessibleInterface* p = parent();
    return p ? p->window() : nullptr;
}

QAccessibleInterface* AccessibilityElementInterface::childAt(int x, int y) const
{
    // Goes from the last child to the first, so where children overlap the later one wins. Only
    // direct children are tested.
    for (int i = childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* c = child(i);
        if (c && c->rect().contains(x, y))
            return c;
    }
    return nullptr;
}

QAccessibleInterface* AccessibilityElementInterface::parent() const { return isValid() ? M::parent(*element_) : nullptr; }
QAccessibleInterface* AccessibilityElementInterface::child(int index) const
{
    return isValid() ? M::child(*element_, index) : nullptr;
}
int AccessibilityElementInterface::childCount() const { return isValid() ? M::childCount(*element_) : 0; }
int AccessibilityElementInterface::indexOfChild(const QAccessibleInterface* child) const
{
    return isValid() ? M::indexOfChild(*element_, child) : -1;
}
QString AccessibilityElementInterface::text(QAccessible::Text t) const { return isValid() ? M::text(*element_, t) : QString(); }
QRect AccessibilityElementInterface::rect() const { return isValid() ? M::rect(*element_) : QRect(); }
QAccessible::Role AccessibilityElementInterface::role() const
{
    return isValid() ? M::role(*element_) : QAccessible::NoRole;
}
QAccessible::State AccessibilityElementInterface::state() const
{
    if (!isValid()) {
        QAccessible::State s;
        // A default state would describe an ordinary object; the invalid flag marks one that no
        // longer exists.
        s.invalid = true;
        return s;
    }
    return M::state(*element_);
}

void* AccessibilityElementInterface::interface_cast(QAccessible::InterfaceType type)
{
    // The caller reads the void* as this interface, so the cast must name it: its address can
    // differ from that of this object.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList AccessibilityElementInterface::actionNames() const
{
    return isValid() ? M::actionNames(*element_) : QStringList();
}

void AccessibilityElementInterface::doAction(const QString& action)
{
    if (isValid())
        M::doAction(*element_, action);
}

} // namespace ui
