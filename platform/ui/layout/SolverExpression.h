/*
 * Holds the linear expressions from which constraints are built. The operators work on copies and
 * go through add(), which appends terms without merging repeated variables; SolverConstraint
 * merges them on construction.
 */
#pragma once

#include <vector>

#include "platform/ui/layout/SolverVariable.h"

namespace ui {

// A linear expression: sum of coefficient × variable, plus a constant.
class SolverExpression {
public:
    struct Term {
        SolverVariable variable;
        double coefficient = 1.0;
    };

    SolverExpression() = default;
    // This constructor and the next are implicit, so a plain number or variable can be passed
    // where an expression is expected, as in SolverConstraint::make().
    SolverExpression(double constant) : m_constant(constant) {}
    SolverExpression(const SolverVariable& v, double coefficient = 1.0) { m_terms.push_back({v, coefficient}); }

    const std::vector<Term>& terms() const { return m_terms; }
    double constant() const { return m_constant; }

    SolverExpression& add(const SolverVariable& v, double coefficient)
    {
        m_terms.push_back({v, coefficient});
        return *this;
    }
    SolverExpression& add(double constant)
    {
        m_constant += constant;
        return *this;
    }
    SolverExpression& add(const SolverExpression& e, double factor = 1.0)
    {
        // The factor applies to terms and constant alike. Subtracting x + 3 from 2x + 5 uses −1
        // and yields the terms 2x and −x with the constant 2.
        for (const Term& t : e.m_terms)
            m_terms.push_back({t.variable, t.coefficient * factor});
        m_constant += e.m_constant * factor;
        return *this;
    }

    // The value with the variables' current values.
    double value() const
    {
        double sum = m_constant;
        for (const Term& t : m_terms)
            sum += t.coefficient * t.variable.value();
        return sum;
    }

    friend SolverExpression operator+(SolverExpression a, const SolverExpression& b) { return a.add(b); }
    friend SolverExpression operator-(SolverExpression a, const SolverExpression& b) { return a.add(b, -1.0); }
    friend SolverExpression operator*(SolverExpression a, double f)
    {
        // Starting from an empty expression, add() scales everything once: (x + 10) × 2 becomes 2x
        // + 20.
        SolverExpression r;
        return r.add(a, f);
    }
    friend SolverExpression operator*(double f, SolverExpression a) { return a * f; }

private:
    std::vector<Term> m_terms;
    double m_constant = 0;
};

} // namespace ui
