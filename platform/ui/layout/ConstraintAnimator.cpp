#include "platform/ui/layout/ConstraintAnimator.h"

#include "platform/ui/layers/Animator.h"
#include "platform/ui/layout/Constraint.h"

#include <memory>

namespace ui {

void ConstraintAnimator::setConstant(double constant)
{
    if (!m_constraint)
        return;
    std::weak_ptr<Constraint> weak = m_constraint;
    auto shown = std::make_shared<double>(m_constraint->constant());
    Animator::animate(Animator::Target{m_constraint.get(), [weak] { return !weak.expired(); }},
        QStringLiteral("constant"), m_constraint->constant(), constant, [weak, constant, shown](const QVariant& v) {
            auto c = weak.lock();
            if (!c)
                return;
            // As a frame: steps under half a point lay nothing out; the end lands.
            const double value = v.toDouble();
            if (value != constant && Animator::withinHalfAPoint(value, *shown))
                return;
            *shown = value;
            c->setConstant(value);
        });
}

} // namespace ui
