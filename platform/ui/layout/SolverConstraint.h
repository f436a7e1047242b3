#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/layout/SolverExpression.h"

namespace ui {

// expression (relation) 0, with a strength. Copies are the same constraint to the solver.
class SolverConstraint {
public:
    enum class Relation { LessOrEqual, Equal, GreaterOrEqual };

    // Strengths: anything at or above required must hold; weaker ones are minimised by weight.
    static constexpr double required = 1e9;
    // The weight of a layout priority (1…1000): ten times stronger every 125 steps.
    static double strengthForPriority(double priority);

    SolverConstraint() = default;
    SolverConstraint(SolverExpression expression, Relation relation, double strength = required);
    // lhs (relation) rhs
    static SolverConstraint make(
        const SolverExpression& lhs, Relation relation, const SolverExpression& rhs, double strength = required)
    {
        return SolverConstraint(lhs - rhs, relation, strength);
    }

    bool isNull() const { return !m_d; }
    const SolverExpression& expression() const { return m_d->expression; }
    Relation relation() const { return m_d->relation; }
    double strength() const { return m_d->strength; }
    bool isRequired() const { return m_d->strength >= required; }
    std::uint64_t id() const { return m_d ? m_d->id : 0; }

    friend bool operator==(const SolverConstraint& a, const SolverConstraint& b) { return a.m_d == b.m_d; }

private:
    struct Data {
        std::uint64_t id = 0;
        SolverExpression expression;
        Relation relation = Relation::Equal;
        double strength = required;
    };
    std::shared_ptr<const Data> m_d;
};

} // namespace ui
