/*
 * Answers Qt's accessibility queries for a view by handing the view to the shared mapping on each
 * call, so nothing is cached here. interface_cast() decides whether a client gets the text
 * interface, the value interface or both. The text methods work on the mapping's Value string, the
 * value methods on the view's own getters.
 */
#include "platform/ui/accessibility/AccessibilityViewInterface.h"

#include "platform/ui/accessibility/AccessibilityQtMapping.h"
#include "platform/ui/views/View.h"

namespace ui {

using M = AccessibilityQtMapping;

AccessibilityViewInterface::AccessibilityViewInterface(View* view) : QAccessibleWidget(view) {}

View* AccessibilityViewInterface::view() const
{
    // The constructor takes only a View, so the unchecked cast holds. The methods here dereference
    // the result, so they need a live widget.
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

void* AccessibilityViewInterface::interface_cast(QAccessible::InterfaceType type)
{
    // A read-only level reads as its text: a value interface would offer increase and decrease.
    const bool settable = M::hasSettableValue(*view());
    if (type == QAccessible::TextInterface) {
        // With a maximum of 10 and no worded value, a read-only level gets text only and a
        // settable slider gets value only; a slider that words its value gets both.
        const bool words = role() == QAccessible::StaticText || !view()->accessibilityValueDescription().isEmpty()
            || (view()->accessibilityMaxValue().isValid() && !settable);
        // The cast to the exact base must come before the conversion to void*, since each base
        // sits at its own offset in the object.
        return words ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }
    if (type == QAccessible::ValueInterface)
        return settable ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibilityViewInterface::text(int startOffset, int endOffset) const
{
    const QString words = text(QAccessible::Value);
    // Offsets are clamped and a negative end means the end of the text. For "Volume", (2, -1)
    // gives "lume", while (4, 2) and (9, 20) give an empty string.
    const int start = qBound(0, startOffset, int(words.size()));
    const int end = endOffset < 0 ? int(words.size()) : qBound(start, endOffset, int(words.size()));
    return words.mid(start, end - start);
}

int AccessibilityViewInterface::characterCount() const
{
    return int(text(QAccessible::Value).size());
}

QString AccessibilityViewInterface::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One run without attributes over the whole text.
    *startOffset = 0;
    *endOffset = characterCount();
    Q_UNUSED(offset);
    return {};
}

QVariant AccessibilityViewInterface::currentValue() const
{
    // A value that does not convert to a number reads as 0.
    return view()->accessibilityValue().toDouble();
}

void AccessibilityViewInterface::setCurrentValue(const QVariant& value)
{
    view()->accessibilitySetValue(value);
}

QVariant AccessibilityViewInterface::maximumValue() const
{
    return view()->accessibilityMaxValue();
}

QVariant AccessibilityViewInterface::minimumValue() const
{
    return view()->accessibilityMinValue();
}

QAccessibleInterface* AccessibilityViewInterface::childAt(int x, int y) const
{
    // Goes from the last child to the first, so the higher index wins where rectangles overlap.
    // The point must be in the same device pixels as rect().
    for (int i = childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* c = child(i);
        if (c && c->rect().contains(x, y))
            return c;
    }
    return nullptr;
}

} // namespace ui
