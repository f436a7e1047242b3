/*
 * Builds linear expressions as a flat list of terms and a constant, grown by chained add() calls
 * or by the operators. Terms are appended and not merged, so a variable may stand in the list
 * twice, and a reader of terms() has to sum its coefficients. value() reads the variables when it
 * is called, so its answer follows later writes to them.
 */
#pragma once

#include <vector>

#include "platform/ui/SolverVariable.h"

namespace ui {

// A linear expression: sum of coefficient × variable, plus a constant.
class SolverExpression {
public:
    struct Term {
        SolverVariable variable;
        double coefficient = 1.0;
    };

    SolverExpression() = default;
    // Implicit on purpose of use: a bare number can stand for an expression, as in e + 3.0.
    SolverExpression(double constant) : constant_(constant) {}
    SolverExpression(const SolverVariable& v, double coefficient = 1.0) { terms_.push_back({v, coefficient}); }

    const std::vector<Term>& terms() const { return terms_; }
    double constant() const { return constant_; }

    SolverExpression& add(const SolverVariable& v, double coefficient)
    {
        terms_.push_back({v, coefficient});
        return *this;
    }
    SolverExpression& add(double constant)
    {
        constant_ += constant;
        return *this;
    }
    SolverExpression& add(const SolverExpression& e, double factor = 1.0)
    {
        for (const Term& t : e.terms_)
            terms_.push_back({t.variable, t.coefficient * factor});
        // The factor scales the constant too: adding 2x + 3 with factor -1 appends -2x and takes 3
        // off.
        constant_ += e.constant_ * factor;
        return *this;
    }

    // The value with the variables' current values.
    double value() const
    {
        double sum = constant_;
        for (const Term& t : terms_)
            sum += t.coefficient * t.variable.value();
        return sum;
    }

    friend SolverExpression operator+(SolverExpression a, const SolverExpression& b) { return a.add(b); }
    friend SolverExpression operator-(SolverExpression a, const SolverExpression& b) { return a.add(b, -1.0); }
    friend SolverExpression operator*(SolverExpression a, double f)
    {
        SolverExpression r;
        return r.add(a, f);
    }
    friend SolverExpression operator*(double f, SolverExpression a) { return a * f; }

private:
    std::vector<Term> terms_;
    double constant_ = 0;
};

} // namespace ui
