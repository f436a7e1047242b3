/*
 * Animates a constraint's constant from its present value to a new one, passing each step to
 * Constraint::setConstant so that layout follows.
 */
#include "platform/ui/ConstraintAnimator.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Constraint.h"

namespace ui {

void ConstraintAnimator::setConstant(double constant)
{
    if (!constraint_)
        return;
    // Held weakly by the closures, so a running animation does not keep the constraint alive.
    std::weak_ptr<Constraint> weak = constraint_;
    Animator::animate(Animator::Target{constraint_.get(), [weak] { return !weak.expired(); }},
                      QStringLiteral("constant"), constraint_->constant(), constant, [weak](const QVariant& v) {
                          if (auto c = weak.lock())
                              c->setConstant(v.toDouble());
                      });
}

} // namespace ui
