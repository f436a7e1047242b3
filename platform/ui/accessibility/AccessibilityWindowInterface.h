#pragma once

#include <QAccessibleWidget>

namespace ui {

class Window;

// The Qt accessibility interface of a ui::Window: a window (frame on AT-SPI) named by its
// title, else by the application's display name; an alert when its content view says so.
class AccessibilityWindowInterface : public QAccessibleWidget {
public:
    explicit AccessibilityWindowInterface(Window* window);
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QRect rect() const override;
};

} // namespace ui
