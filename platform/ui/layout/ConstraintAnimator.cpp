/*
 * Animates a constraint's constant by having Animator call Constraint::setConstant() for each
 * step.
 */
#include "platform/ui/layout/ConstraintAnimator.h"

#include "platform/ui/layers/Animator.h"
#include "platform/ui/layout/Constraint.h"

namespace ui {

void ConstraintAnimator::setConstant(double constant)
{
    if (!m_constraint)
        return;
    // The callbacks hold a weak pointer, so they do not keep the constraint alive, and steps after
    // its destruction do nothing.
    std::weak_ptr<Constraint> weak = m_constraint;
    Animator::animate(
        Animator::Target{m_constraint.get(), [weak] { return !weak.expired(); }}, QStringLiteral("constant"),
        m_constraint->constant(), constant,
        [weak](const QVariant& v) {
            if (auto c = weak.lock())
                c->setConstant(v.toDouble());
        },
        Animator::sameNumberOnScreen);
}

} // namespace ui
