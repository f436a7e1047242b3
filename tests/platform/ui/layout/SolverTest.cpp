/*
 * Feeds small sets of linear constraints to the solver and checks both the status codes it returns
 * and the values it settles on. The helpers at the top turn a priority into a strength and build
 * the constraint, and each test then works on a solver and variables of its own. Solved numbers
 * are read from the variables after updateVariables(), so a test that changes constraints or
 * suggestions calls it again before it looks at a value.
 */
#include <gtest/gtest.h>

#include "platform/ui/layout/Solver.h"

using ui::Solver;
using ui::SolverConstraint;
using ui::SolverExpression;
using ui::SolverVariable;
using Rel = SolverConstraint::Relation;

namespace {

// The default priority of 1000 acts as required: such a constraint is refused when it cannot hold.
// A lower number such as 250 or 750 makes a wish that may give way.
SolverConstraint eq(const SolverExpression& a, const SolverExpression& b, double priority = 1000)
{
    return SolverConstraint::make(a, Rel::Equal, b, SolverConstraint::strengthForPriority(priority));
}
SolverConstraint ge(const SolverExpression& a, const SolverExpression& b, double priority = 1000)
{
    return SolverConstraint::make(a, Rel::GreaterOrEqual, b, SolverConstraint::strengthForPriority(priority));
}
SolverConstraint le(const SolverExpression& a, const SolverExpression& b, double priority = 1000)
{
    return SolverConstraint::make(a, Rel::LessOrEqual, b, SolverConstraint::strengthForPriority(priority));
}

} // namespace

TEST(Solver, RequiredEqualitiesAndInequalities)
{
    Solver s;
    SolverVariable left("left"), width("width"), right("right");
    EXPECT_EQ(s.addConstraint(eq(right, SolverExpression(left) + SolverExpression(width))), Solver::Status::Ok);
    EXPECT_EQ(s.addConstraint(eq(left, 10.0)), Solver::Status::Ok);
    EXPECT_EQ(s.addConstraint(ge(width, 50.0)), Solver::Status::Ok);
    EXPECT_EQ(s.addConstraint(le(right, 200.0)), Solver::Status::Ok);
    // A weak wish for a large width is capped by the required right edge.
    EXPECT_EQ(s.addConstraint(eq(width, 500.0, 250)), Solver::Status::Ok);
    s.updateVariables();
    EXPECT_DOUBLE_EQ(left.value(), 10);
    // With left at 10 and right at most 200, width can reach 200 - 10 = 190, which is as near to
    // the wished 500 as the required constraints allow.
    EXPECT_NEAR(width.value(), 190, 1e-6);
    EXPECT_NEAR(right.value(), 200, 1e-6);
}

TEST(Solver, StrongerOptionalConstraintWins)
{
    Solver s;
    SolverVariable x("x");
    // Both constraints stay in variables so that the very one that was added can be handed to
    // removeConstraint later.
    auto weak = eq(x, 10.0, 250);
    auto strong = eq(x, 20.0, 750);
    s.addConstraint(weak);
    s.addConstraint(strong);
    s.updateVariables();
    EXPECT_NEAR(x.value(), 20, 1e-6);
    // Removing the strong one lets the weak one hold again.
    EXPECT_EQ(s.removeConstraint(strong), Solver::Status::Ok);
    s.updateVariables();
    EXPECT_NEAR(x.value(), 10, 1e-6);
}

TEST(Solver, ConflictingRequiredIsRefusedAndStateKept)
{
    Solver s;
    SolverVariable x("x"), y("y");
    s.addConstraint(eq(x, 10.0));
    s.addConstraint(eq(y, SolverExpression(x) * 2.0));
    EXPECT_EQ(s.addConstraint(eq(x, 30.0)), Solver::Status::Unsatisfiable);
    // This conflict is indirect: nothing limits y by itself, but y = 2 * x with x at 10 holds it
    // at 20.
    EXPECT_EQ(s.addConstraint(ge(y, 100.0)), Solver::Status::Unsatisfiable);
    s.updateVariables();
    EXPECT_NEAR(x.value(), 10, 1e-9);
    EXPECT_NEAR(y.value(), 20, 1e-9);
    // The solver still takes new constraints after a refusal.
    SolverVariable z("z");
    EXPECT_EQ(s.addConstraint(eq(z, SolverExpression(y) + 1.0)), Solver::Status::Ok);
    s.updateVariables();
    EXPECT_NEAR(z.value(), 21, 1e-9);
}

TEST(Solver, DuplicateAndUnknownConstraints)
{
    Solver s;
    SolverVariable x;
    auto c = eq(x, 1.0);
    EXPECT_EQ(s.addConstraint(c), Solver::Status::Ok);
    EXPECT_EQ(s.addConstraint(c), Solver::Status::DuplicateConstraint);
    EXPECT_TRUE(s.hasConstraint(c));
    EXPECT_EQ(s.removeConstraint(c), Solver::Status::Ok);
    EXPECT_EQ(s.removeConstraint(c), Solver::Status::UnknownConstraint);
    EXPECT_FALSE(s.hasConstraint(c));
}

TEST(Solver, EditVariablesFollowSuggestionsWithinLimits)
{
    Solver s;
    SolverVariable x("x"), y("y");
    s.addConstraint(eq(y, SolverExpression(x) + 5.0));
    s.addConstraint(le(x, 100.0));
    // An edit variable has to be able to give way, so the required strength is refused. The Ok
    // from the next call shows that the refused attempt did not register x.
    EXPECT_EQ(s.addEditVariable(x, SolverConstraint::required), Solver::Status::BadRequiredStrength);
    EXPECT_EQ(s.addEditVariable(x, SolverConstraint::strengthForPriority(900)), Solver::Status::Ok);
    EXPECT_EQ(s.addEditVariable(x, SolverConstraint::strengthForPriority(900)), Solver::Status::DuplicateEditVariable);
    // The suggestion has strength 900 and loses to the required limit, so 250 gives x = 100 and y
    // = 105. The 3 after it checks that x comes back down from the limit, giving y = 8.
    for (double v : {10.0, 60.0, 250.0, 3.0}) {
        s.suggestValue(x, v);
        s.updateVariables();
        double expected = std::min(v, 100.0);
        EXPECT_NEAR(x.value(), expected, 1e-6) << v;
        EXPECT_NEAR(y.value(), expected + 5, 1e-6) << v;
    }
    EXPECT_EQ(s.removeEditVariable(x), Solver::Status::Ok);
    EXPECT_EQ(s.suggestValue(x, 1), Solver::Status::UnknownEditVariable);
}

TEST(Solver, RowOfThreeEqualWidthsSolvesIncrementally)
{
    // container 0…320, three boxes with 10 between them and at both ends, equal widths.
    Solver s;
    SolverVariable l[3], w[3];
    s.addConstraint(eq(l[0], 10.0));
    for (int i = 1; i < 3; ++i) {
        // Chains each box to the one before it: its left edge is the previous left plus the
        // previous width plus the gap of 10.
        s.addConstraint(eq(l[i], SolverExpression(l[i - 1]) + SolverExpression(w[i - 1]) + 10.0));
        s.addConstraint(eq(w[i], w[0]));
    }
    SolverVariable containerWidth("container");
    // Closes the chain at the right end. Without this link the container width would have no
    // influence on the boxes.
    s.addConstraint(eq(SolverExpression(l[2]) + SolverExpression(w[2]) + 10.0, containerWidth));
    s.addEditVariable(containerWidth, SolverConstraint::strengthForPriority(999));
    for (double cw : {320.0, 440.0}) {
        s.suggestValue(containerWidth, cw);
        s.updateVariables();
        // Four gaps of 10 take 40, so 320 gives 280 / 3 = 93.33 for each box and 440 gives 400 / 3
        // = 133.33. Between the two passes only the suggested value changes; no constraint is
        // added again.
        double each = (cw - 40) / 3;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(w[i].value(), each, 1e-6);
            EXPECT_NEAR(l[i].value(), 10 + i * (each + 10), 1e-6);
        }
    }
}
