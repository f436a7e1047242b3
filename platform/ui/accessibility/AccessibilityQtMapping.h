#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>
#include <QStringList>

#include "platform/ui/views/Geometry.h"

namespace ui {

class AccessibilityElement;

// How an element reads through Qt's accessibility interfaces; shared by the view and the plain
// element interfaces.
class AccessibilityQtMapping {
public:
    static QAccessible::Role role(const AccessibilityElement& e);
    static QAccessible::State state(const AccessibilityElement& e);
    static QString text(const AccessibilityElement& e, QAccessible::Text t);
    // y-up screen frame → Qt global rectangle, in device pixels (what a reader's magnifier and
    // pointer work in).
    static QRect rect(const AccessibilityElement& e);
    static QRect deviceRect(const Rect& frame, const QRect& screenGeometry, double devicePixelRatio);
    // A value a screen reader may set (a slider); a read-only one (a level) offers no
    // increase/decrease and reads as text.
    static bool hasSettableValue(const AccessibilityElement& e);
    static int childCount(const AccessibilityElement& e);
    static QAccessibleInterface* child(const AccessibilityElement& e, int index);
    static int indexOfChild(const AccessibilityElement& e, const QAccessibleInterface* child);
    static QAccessibleInterface* parent(const AccessibilityElement& e);
    static QStringList actionNames(const AccessibilityElement& e);
    static void doAction(AccessibilityElement& e, const QString& action);
};

} // namespace ui
