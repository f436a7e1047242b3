/*
 * Turns layout priorities into solver weights and builds the immutable, shared data behind a
 * constraint.
 */
#include "platform/ui/layout/SolverConstraint.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace ui {

double SolverConstraint::strengthForPriority(double priority)
{
    if (priority >= 1000)
        return required;
    priority = std::clamp(priority, 0.0, 1000.0);
    // Priority 750 weighs 10^6 and 250 weighs 100, so one unit of error at 750 costs as much as
    // 10,000 at 250. Values just below 1000 stay under 10^8, well short of required.
    return std::pow(10.0, priority / 125.0);
}

SolverConstraint::SolverConstraint(SolverExpression expression, Relation relation, double strength)
{
    static std::atomic<std::uint64_t> counter{0};
    auto d = std::make_shared<Data>();
    // Ids start at 1, which leaves 0 for the null constraint.
    d->id = ++counter;
    // Terms of one variable are merged so that the tableau sees each once.
    SolverExpression merged(expression.constant());
    std::vector<SolverExpression::Term> terms;
    for (const auto& t : expression.terms()) {
        auto it = std::find_if(
            terms.begin(), terms.end(), [&](const SolverExpression::Term& u) { return u.variable == t.variable; });
        if (it == terms.end())
            terms.push_back(t);
        else
            it->coefficient += t.coefficient;
    }
    for (const auto& t : terms)
        merged.add(t.variable, t.coefficient);
    d->expression = std::move(merged);
    d->relation = relation;
    d->strength = std::clamp(strength, 0.0, required);
    m_d = std::move(d);
}

} // namespace ui
