#pragma once

#include <QAccessibleWidget>

namespace ui {

class View;

// The Qt accessibility interface of a ui::View: every answer comes from the view's
// accessibility getters.
class AccessibilityViewInterface : public QAccessibleWidget {
public:
    explicit AccessibilityViewInterface(View* view);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    View* view() const;
};

} // namespace ui
