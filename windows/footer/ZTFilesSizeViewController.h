/*
 * Holds the three labels of a counter, the view around them and the constraints that place them,
 * which are public so that a presenter can set their constants.
 */
#pragma once

#include <QPointer>

#include <memory>

#include "platform/ui/controls/TextField.h"
#include "platform/ui/views/View.h"

namespace ui {
// A forward declaration is enough for the shared pointers; code that changes a constant includes
// the full header.
class Constraint;
}

namespace windows {

// One counter of the footer: a number, its unit or title, and a state word side by side.
class ZTFilesSizeViewController {
public:
    ZTFilesSizeViewController();
    ~ZTFilesSizeViewController();

    ui::View* view() const { return m_view; }
    ui::TextField* sizeField() const { return m_sizeField; }
    ui::TextField* sizeMetrixField() const { return m_sizeMetrixField; }
    ui::TextField* stateField() const { return m_stateField; }

    std::shared_ptr<ui::Constraint> leftConstraints;
    std::shared_ptr<ui::Constraint> rightConstraint;
    std::shared_ptr<ui::Constraint> minWidthConstraint;
    std::shared_ptr<ui::Constraint> metrixLeadingConstraint;
    std::shared_ptr<ui::Constraint> stateLeadingConstraint;
    std::shared_ptr<ui::Constraint> metrixCenterYPositionConstraint;
    std::shared_ptr<ui::Constraint> stateCenterYPositionConstraint;
    std::shared_ptr<ui::Constraint> valueCenterYPositionConstraint;

private:
    // These pointers turn null when the view tree is destroyed elsewhere, which keeps the
    // destructor from deleting the view twice.
    QPointer<ui::View> m_view;
    QPointer<ui::TextField> m_sizeField;
    QPointer<ui::TextField> m_sizeMetrixField;
    QPointer<ui::TextField> m_stateField;
};

} // namespace windows
