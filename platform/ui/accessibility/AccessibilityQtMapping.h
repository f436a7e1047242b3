#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>
#include <QStringList>

namespace ui {

class AccessibilityElement;

// How an element reads through Qt's accessibility interfaces; shared by the view and the plain
// element interfaces.
class AccessibilityQtMapping {
public:
    static QAccessible::Role role(const AccessibilityElement& e);
    static QAccessible::State state(const AccessibilityElement& e);
    static QString text(const AccessibilityElement& e, QAccessible::Text t);
    // y-up screen frame → Qt global rectangle.
    static QRect rect(const AccessibilityElement& e);
    static int childCount(const AccessibilityElement& e);
    static QAccessibleInterface* child(const AccessibilityElement& e, int index);
    static int indexOfChild(const AccessibilityElement& e, const QAccessibleInterface* child);
    static QAccessibleInterface* parent(const AccessibilityElement& e);
    static QStringList actionNames(const AccessibilityElement& e);
    static void doAction(AccessibilityElement& e, const QString& action);
};

} // namespace ui
