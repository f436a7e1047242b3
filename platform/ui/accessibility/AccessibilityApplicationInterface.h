#pragma once

#include <QAccessibleApplication>

namespace ui {

// The application as screen readers list it: by its display name ("Virelle"), not by the
// application name, which carries the desktop entry's identifier.
class AccessibilityApplicationInterface : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override;
};

} // namespace ui
