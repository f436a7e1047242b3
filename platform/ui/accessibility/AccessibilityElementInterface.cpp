/*
 * Answers Qt's questions about a plain element by passing them to AccessibilityQtMapping. The
 * element may already be gone when Qt asks, so the answers test isValid() before the pointer is
 * used and otherwise give an empty result.
 */
#include "platform/ui/accessibility/AccessibilityElementInterface.h"

#include "platform/ui/accessibility/AccessibilityElement.h"
#include "platform/ui/accessibility/AccessibilityQtMapping.h"

namespace ui {

using M = AccessibilityQtMapping;

bool AccessibilityElementInterface::isValid() const
{
    return AccessibilityElement::isLive(m_element);
}

QWindow* AccessibilityElementInterface::window() const
{
    // A plain element has no window of its own; the question climbs the parents until a view or
    // widget can answer.
    QAccessibleInterface* p = parent();
    return p ? p->window() : nullptr;
}

QAccessibleInterface* AccessibilityElementInterface::childAt(int x, int y) const
{
    // Goes from last to first, so where siblings overlap the later one wins. Only direct children
    // are tested, not deeper ones.
    for (int i = childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* c = child(i);
        if (c && c->rect().contains(x, y))
            return c;
    }
    return nullptr;
}

QAccessibleInterface* AccessibilityElementInterface::parent() const
{
    return isValid() ? M::parent(*m_element) : nullptr;
}
QAccessibleInterface* AccessibilityElementInterface::child(int index) const
{
    return isValid() ? M::child(*m_element, index) : nullptr;
}
int AccessibilityElementInterface::childCount() const
{
    return isValid() ? M::childCount(*m_element) : 0;
}
int AccessibilityElementInterface::indexOfChild(const QAccessibleInterface* child) const
{
    // -1 is Qt's answer for an interface that is not a child, and here for a dead element too.
    return isValid() ? M::indexOfChild(*m_element, child) : -1;
}
QString AccessibilityElementInterface::text(QAccessible::Text t) const
{
    return isValid() ? M::text(*m_element, t) : QString();
}
QRect AccessibilityElementInterface::rect() const
{
    return isValid() ? M::rect(*m_element) : QRect();
}
QAccessible::Role AccessibilityElementInterface::role() const
{
    return isValid() ? M::role(*m_element) : QAccessible::NoRole;
}
QAccessible::State AccessibilityElementInterface::state() const
{
    if (!isValid()) {
        QAccessible::State s;
        // Tells Qt that the object is gone, where a default state would describe an ordinary
        // enabled one.
        s.invalid = true;
        return s;
    }
    return M::state(*m_element);
}

void* AccessibilityElementInterface::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: with two base classes the action part lies at another address than this,
    // and Qt turns the void pointer straight back into that type. Null means that the other
    // interface types are not offered.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList AccessibilityElementInterface::actionNames() const
{
    return isValid() ? M::actionNames(*m_element) : QStringList();
}

void AccessibilityElementInterface::doAction(const QString& action)
{
    if (isValid())
        M::doAction(*m_element, action);
}

} // namespace ui
