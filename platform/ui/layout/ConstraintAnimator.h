#pragma once

#include <memory>

namespace ui {

class Constraint;

// The animator proxy of a constraint: its constant moves over the current AnimationContext's
// duration, re-solving the layout at each step.
class ConstraintAnimator {
public:
    explicit ConstraintAnimator(std::shared_ptr<Constraint> constraint) : m_constraint(std::move(constraint)) {}
    void setConstant(double constant);

private:
    std::shared_ptr<Constraint> m_constraint;
};

} // namespace ui
