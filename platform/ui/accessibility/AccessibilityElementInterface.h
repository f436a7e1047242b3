#pragma once

#include <QAccessibleInterface>

namespace ui {

class AccessibilityElement;

// The Qt accessibility interface of an element that has no view of its own. It is registered
// with Qt while the element lives.
class AccessibilityElementInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit AccessibilityElementInterface(AccessibilityElement* element) : m_element(element) {}

    bool isValid() const override;
    // Null here is what makes Accessibility build events on the interface instead of an object.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    // Texts come from the element alone, so a request to change one is ignored.
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // May point to a destroyed element; call isValid() before using it.
    AccessibilityElement* element() const { return m_element; }

private:
    // Not owned. The element's destructor has this interface deleted through
    // Accessibility::elementDestroyed().
    AccessibilityElement* m_element;
};

} // namespace ui
