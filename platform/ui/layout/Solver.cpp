/*
 * Solves linear constraints incrementally on a simplex tableau whose rows state basic symbols in
 * terms of the non-basic ones, which stand at zero. Adding turns a constraint into a row, makes
 * one of its symbols basic, substitutes that symbol throughout and then minimises the weighted
 * errors in m_objective. Removing takes the constraint's weight out of the objective before its
 * marker is pivoted away. A suggested edit value shifts row constants only, and a dual step
 * repairs rows that turn negative. The SolverVariable values change only when updateVariables()
 * copies the result out.
 */
#include "platform/ui/layout/Solver.h"

#include <cmath>
#include <limits>

namespace ui {

namespace {
constexpr double epsilon = 1e-8;
bool nearZero(double v)
{
    return std::abs(v) < epsilon;
}
} // namespace

// One row of the tableau: basic = constant + Σ coefficient × symbol.
class Solver::Row {
public:
    Row() = default;
    explicit Row(double constant) : m_constant(constant) {}

    const std::map<Symbol, double>& cells() const { return m_cells; }
    double constant() const { return m_constant; }
    double add(double value) { return m_constant += value; }

    void insert(const Symbol& s, double coefficient = 1.0)
    {
        // Cells that cancel are dropped, so that rounding residue such as 0.1 + 0.2 − 0.3 ≈
        // 5.6e-17 cannot become a pivot whose reciprocal blows up the row.
        double& c = m_cells[s];
        c += coefficient;
        if (nearZero(c))
            m_cells.erase(s);
    }
    void insert(const Row& other, double coefficient = 1.0)
    {
        m_constant += other.m_constant * coefficient;
        for (const auto& [s, c] : other.m_cells)
            insert(s, c * coefficient);
    }
    void remove(const Symbol& s) { m_cells.erase(s); }
    void reverseSign()
    {
        m_constant = -m_constant;
        for (auto& [s, c] : m_cells)
            c = -c;
    }
    // 0 = constant + a·s + rest  →  s = −constant/a − rest/a
    void solveFor(const Symbol& s)
    {
        // The row must hold s, or at() throws. For example, 0 = 6 − 2e − s solved for e has the
        // factor −1/−2 = 0.5 and gives e = 3 − 0.5s.
        double coefficient = -1.0 / m_cells.at(s);
        m_cells.erase(s);
        m_constant *= coefficient;
        for (auto& [sym, c] : m_cells)
            c *= coefficient;
    }
    // lhs = this row, solved for rhs.
    void solveFor(const Symbol& lhs, const Symbol& rhs)
    {
        // Taking lhs to the right side with −1 gives the form 0 = row, which the one-symbol
        // overload expects.
        insert(lhs, -1.0);
        solveFor(rhs);
    }
    double coefficientFor(const Symbol& s) const
    {
        auto it = m_cells.find(s);
        return it == m_cells.end() ? 0.0 : it->second;
    }
    void substitute(const Symbol& s, const Row& row)
    {
        auto it = m_cells.find(s);
        if (it == m_cells.end())
            return;
        double coefficient = it->second;
        m_cells.erase(it);
        insert(row, coefficient);
    }

private:
    std::map<Symbol, double> m_cells;
    double m_constant = 0;
};

// State taken before a required constraint is added. The rows are held by value because pivots
// rewrite the live ones in place.
struct Solver::Saved {
    std::map<Symbol, Row> rows;
    std::map<SolverVariable, Symbol> vars;
    Row objective;
};

Solver::Solver() : m_objective(std::make_unique<Row>()) {}
Solver::~Solver() = default;

Solver::Symbol Solver::makeSymbol(Symbol::Kind kind)
{
    // Ids start at 1 and keep growing through restore() and reset(), so they are not reused. They
    // also order the maps, and thereby decide which of several equal pivots is taken.
    return Symbol{++m_symbolCounter, kind};
}

Solver::Symbol Solver::symbolFor(const SolverVariable& v)
{
    auto it = m_vars.find(v);
    if (it != m_vars.end())
        return it->second;
    Symbol s = makeSymbol(Symbol::Kind::External);
    m_vars.emplace(v, s);
    return s;
}

void Solver::snapshot()
{
    m_saved = std::make_unique<Saved>();
    for (const auto& [s, r] : m_rows)
        m_saved->rows.emplace(s, *r);
    m_saved->vars = m_vars;
    m_saved->objective = *m_objective;
}

void Solver::restore()
{
    m_rows.clear();
    for (const auto& [s, r] : m_saved->rows)
        m_rows.emplace(s, std::make_unique<Row>(r));
    // This also forgets variables first seen in the rejected constraint. m_constraints needs no
    // rollback, since addConstraint() stores the entry only after success.
    m_vars = m_saved->vars;
    *m_objective = m_saved->objective;
    m_infeasible.clear();
    m_saved.reset();
}

Solver::Status Solver::addConstraint(const SolverConstraint& constraint)
{
    if (constraint.isNull())
        return Status::UnknownConstraint;
    if (m_constraints.count(constraint.id()))
        return Status::DuplicateConstraint;
    // Only required constraints need a way back. An optional one brings two new symbols with
    // coefficients −1 and +1, so one of them is negative even after the row is reversed, and
    // chooseSubject() finds a subject.
    const bool required = constraint.isRequired();
    if (required)
        snapshot();

    Tag tag;
    std::unique_ptr<Row> row = createRow(constraint, tag);
    Symbol subject = chooseSubject(*row, tag);
    // Only dummies are left when required equalities already fix everything in the row. With x =
    // 10 in place, x = 12 leaves the constant 2 and is rejected; a second x = 10 leaves 0 and is
    // kept as a redundant row under its own marker.
    if (!subject.valid() && allDummies(*row)) {
        if (!nearZero(row->constant())) {
            restore();
            return Status::Unsatisfiable;
        }
        subject = tag.marker;
    }
    if (!subject.valid()) {
        if (!addWithArtificialVariable(*row)) {
            restore();
            return Status::Unsatisfiable;
        }
    } else {
        // The subject is replaced in the other rows and the objective before its row is stored,
        // because a basic symbol must not appear on any right side.
        row->solveFor(subject);
        substitute(subject, *row);
        m_rows[subject] = std::move(row);
    }
    m_saved.reset();
    m_constraints.emplace(constraint.id(), Entry{constraint, tag});
    optimize(*m_objective);
    return Status::Ok;
}

std::unique_ptr<Solver::Row> Solver::createRow(const SolverConstraint& c, Tag& tag)
{
    const SolverExpression& expr = c.expression();
    auto row = std::make_unique<Row>(expr.constant());
    for (const auto& term : expr.terms()) {
        if (nearZero(term.coefficient))
            continue;
        Symbol s = symbolFor(term.variable);
        // A variable that is already basic is replaced by its row, which keeps the new row in
        // non-basic symbols only.
        auto basic = m_rows.find(s);
        if (basic != m_rows.end())
            row->insert(*basic->second, term.coefficient);
        else
            row->insert(s, term.coefficient);
    }
    using R = SolverConstraint::Relation;
    switch (c.relation()) {
    case R::LessOrEqual:
    case R::GreaterOrEqual: {
        // x ≤ 100 becomes x − 100 + slack = 0, while ≥ subtracts the slack; the slack itself is
        // never negative in a solution. An optional constraint's error has the opposite sign, so
        // it can absorb a violation at a cost of strength per unit.
        double coefficient = c.relation() == R::LessOrEqual ? 1.0 : -1.0;
        Symbol slack = makeSymbol(Symbol::Kind::Slack);
        tag.marker = slack;
        row->insert(slack, coefficient);
        if (!c.isRequired()) {
            Symbol error = makeSymbol(Symbol::Kind::Error);
            tag.other = error;
            row->insert(error, -coefficient);
            m_objective->insert(error, c.strength());
        }
        break;
    }
    case R::Equal:
        if (!c.isRequired()) {
            // The deviation is split into two non-negative parts, expression = plus − minus, and
            // both carry the weight so that overshoot and undershoot cost the same.
            Symbol plus = makeSymbol(Symbol::Kind::Error);
            Symbol minus = makeSymbol(Symbol::Kind::Error);
            tag.marker = plus;
            tag.other = minus;
            row->insert(plus, -1.0);
            row->insert(minus, 1.0);
            m_objective->insert(plus, c.strength());
            m_objective->insert(minus, c.strength());
        } else {
            // The dummy gives the equality no freedom, since the entering choices pass over it. It
            // serves as the marker by which removeConstraint() finds what this constraint
            // contributed to the tableau.
            Symbol dummy = makeSymbol(Symbol::Kind::Dummy);
            tag.marker = dummy;
            row->insert(dummy);
        }
        break;
    }
    // The row stands for 0 = row, so all signs may be flipped. chooseSubject() relies on the
    // constant being non-negative.
    if (row->constant() < 0.0)
        row->reverseSign();
    return row;
}

Solver::Symbol Solver::chooseSubject(const Row& row, const Tag& tag) const
{
    // External symbols may take any value, so the sign of their coefficient does not matter.
    for (const auto& [s, c] : row.cells())
        if (s.kind == Symbol::Kind::External)
            return s;
    auto restricted = [](const Symbol& s) { return s.kind == Symbol::Kind::Slack || s.kind == Symbol::Kind::Error; };
    // A slack or error must start at zero or above: 0 = 5 − s gives s = 5, but 0 = 5 + s would
    // give −5. Hence only negative coefficients qualify.
    if (restricted(tag.marker) && row.coefficientFor(tag.marker) < 0.0)
        return tag.marker;
    if (restricted(tag.other) && row.coefficientFor(tag.other) < 0.0)
        return tag.other;
    return Symbol{};
}

bool Solver::allDummies(const Row& row) const
{
    for (const auto& [s, c] : row.cells())
        if (s.kind != Symbol::Kind::Dummy)
            return false;
    return true;
}

// Tests feasibility by making the row basic under a temporary symbol and minimising a copy of it;
// the constraint can hold only if that minimum is zero. The copy lives in m_artificial so that
// substitute() updates it with each pivot.
bool Solver::addWithArtificialVariable(const Row& row)
{
    Symbol art = makeSymbol(Symbol::Kind::Slack);
    m_rows[art] = std::make_unique<Row>(row);
    m_artificial = std::make_unique<Row>(row);
    optimize(*m_artificial);
    bool success = nearZero(m_artificial->constant());
    m_artificial.reset();

    auto it = m_rows.find(art);
    if (it != m_rows.end()) {
        std::unique_ptr<Row> r = std::move(it->second);
        m_rows.erase(it);
        if (r->cells().empty())
            return success;
        // The temporary symbol is still basic, so it is exchanged for a slack or error before it
        // can be deleted.
        Symbol entering = anyPivotableSymbol(*r);
        if (!entering.valid())
            return false;
        r->solveFor(art, entering);
        substitute(entering, *r);
        m_rows[entering] = std::move(r);
    }
    // Now non-basic, the symbol stands at zero, and deleting its cells changes no row's value.
    for (auto& [s, r] : m_rows)
        r->remove(art);
    m_objective->remove(art);
    return success;
}

void Solver::substitute(const Symbol& symbol, const Row& row)
{
    for (auto& [s, r] : m_rows) {
        r->substitute(symbol, row);
        // External rows may be negative, as a coordinate can be. Other rows must not, and are
        // queued for dualOptimize().
        if (s.kind != Symbol::Kind::External && r->constant() < 0.0)
            m_infeasible.push_back(s);
    }
    m_objective->substitute(symbol, row);
    if (m_artificial)
        m_artificial->substitute(symbol, row);
}

void Solver::optimize(Row& objective)
{
    for (;;) {
        Symbol entering = enteringSymbol(objective);
        if (!entering.valid())
            return;
        auto it = leavingRow(entering);
        if (it == m_rows.end())
            return; // unbounded objective: cannot happen with non-negative weights
        Symbol leaving = it->first;
        // The row leaves the map before the substitution, then returns under its new basic symbol.
        std::unique_ptr<Row> row = std::move(it->second);
        m_rows.erase(it);
        row->solveFor(leaving, entering);
        substitute(entering, *row);
        m_rows[entering] = std::move(row);
    }
}

// Restores non-negative constants after suggestValue() has shifted them. It builds on the
// non-negative costs that optimize() leaves in the objective.
void Solver::dualOptimize()
{
    while (!m_infeasible.empty()) {
        Symbol leaving = m_infeasible.back();
        m_infeasible.pop_back();
        auto it = m_rows.find(leaving);
        // Queue entries can be stale: an earlier pivot may have made the symbol non-basic or its
        // constant non-negative again.
        if (it == m_rows.end() || it->second->constant() >= 0.0)
            continue;
        Symbol entering = dualEnteringSymbol(*it->second);
        if (!entering.valid())
            continue;
        std::unique_ptr<Row> row = std::move(it->second);
        m_rows.erase(it);
        row->solveFor(leaving, entering);
        substitute(entering, *row);
        m_rows[entering] = std::move(row);
    }
}

// Takes the first symbol with a negative cost in id order, not the steepest. Together with the
// lowest-id tie in leavingRow() this follows Bland's rule, which guards against cycling.
Solver::Symbol Solver::enteringSymbol(const Row& objective) const
{
    for (const auto& [s, c] : objective.cells())
        if (s.kind != Symbol::Kind::Dummy && c < 0.0)
            return s;
    return Symbol{};
}

Solver::Symbol Solver::dualEnteringSymbol(const Row& row) const
{
    Symbol entering;
    double ratio = std::numeric_limits<double>::max();
    for (const auto& [s, c] : row.cells()) {
        if (c > 0.0 && s.kind != Symbol::Kind::Dummy) {
            // The smallest ratio keeps the remaining costs non-negative. With costs 6 and 4 and
            // coefficients 2 and 1 the ratios are 3 and 4; entering the first leaves the second a
            // cost of 4 − 3 = 1, whereas entering the second would leave the first −2.
            double r = m_objective->coefficientFor(s) / c;
            if (r < ratio) {
                ratio = r;
                entering = s;
            }
        }
    }
    return entering;
}

Solver::Symbol Solver::anyPivotableSymbol(const Row& row) const
{
    for (const auto& [s, c] : row.cells())
        if (s.kind == Symbol::Kind::Slack || s.kind == Symbol::Kind::Error)
            return s;
    return Symbol{};
}

std::map<Solver::Symbol, std::unique_ptr<Solver::Row>>::iterator Solver::leavingRow(const Symbol& entering)
{
    double ratio = std::numeric_limits<double>::max();
    auto found = m_rows.end();
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it) {
        if (it->first.kind == Symbol::Kind::External)
            continue;
        double c = it->second->coefficientFor(entering);
        if (c < 0.0) {
            // This is how far the entering symbol can rise before the row reaches zero. Rows 6 −
            // 2e and 4 − e allow 3 and 4, so the first one leaves; taking the other would drive it
            // to −2.
            double r = -it->second->constant() / c;
            if (r < ratio) {
                ratio = r;
                found = it;
            }
        }
    }
    return found;
}

// Finds the row through which a non-basic marker is made basic. Restricted rows with a negative
// coefficient are preferred, then those with a positive one, each by smallest ratio. An external
// row is used only when no restricted row holds the marker.
std::map<Solver::Symbol, std::unique_ptr<Solver::Row>>::iterator Solver::markerLeavingRow(const Symbol& marker)
{
    const double dmax = std::numeric_limits<double>::max();
    double r1 = dmax, r2 = dmax;
    auto first = m_rows.end(), second = m_rows.end(), third = m_rows.end();
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it) {
        double c = it->second->coefficientFor(marker);
        if (c == 0.0)
            continue;
        if (it->first.kind == Symbol::Kind::External) {
            third = it;
        } else if (c < 0.0) {
            double r = -it->second->constant() / c;
            if (r < r1) {
                r1 = r;
                first = it;
            }
        } else {
            double r = it->second->constant() / c;
            if (r < r2) {
                r2 = r;
                second = it;
            }
        }
    }
    if (first != m_rows.end())
        return first;
    if (second != m_rows.end())
        return second;
    return third;
}

void Solver::removeMarkerEffects(const Symbol& marker, double strength)
{
    // The objective is written in non-basic symbols, so the cost of a basic marker has to be taken
    // out through its row.
    auto it = m_rows.find(marker);
    if (it != m_rows.end())
        m_objective->insert(*it->second, -strength);
    else
        m_objective->insert(marker, -strength);
}

Solver::Status Solver::removeConstraint(const SolverConstraint& constraint)
{
    auto found = m_constraints.find(constraint.id());
    if (found == m_constraints.end())
        return Status::UnknownConstraint;
    Tag tag = found->second.tag;
    double strength = found->second.constraint.strength();
    m_constraints.erase(found);

    // The weights go first, while the marker's row or cell is still as the objective knows it; the
    // pivot below rewrites both.
    if (tag.marker.kind == Symbol::Kind::Error)
        removeMarkerEffects(tag.marker, strength);
    if (tag.other.kind == Symbol::Kind::Error)
        removeMarkerEffects(tag.other, strength);

    auto it = m_rows.find(tag.marker);
    if (it != m_rows.end()) {
        m_rows.erase(it);
    } else {
        auto leave = markerLeavingRow(tag.marker);
        if (leave != m_rows.end()) {
            Symbol leaving = leave->first;
            std::unique_ptr<Row> row = std::move(leave->second);
            m_rows.erase(leave);
            // Solved for the marker, the row is substituted and then dropped instead of stored,
            // which takes the constraint out of the tableau.
            row->solveFor(leaving, tag.marker);
            substitute(tag.marker, *row);
        }
    }
    optimize(*m_objective);
    return Status::Ok;
}

bool Solver::hasConstraint(const SolverConstraint& constraint) const
{
    return m_constraints.count(constraint.id()) != 0;
}

Solver::Status Solver::addEditVariable(const SolverVariable& variable, double strength)
{
    if (m_edits.count(variable))
        return Status::DuplicateEditVariable;
    if (strength >= SolverConstraint::required)
        return Status::BadRequiredStrength;
    // The edit starts as variable = 0, matching the stored constant 0.0. The constraint is
    // optional and has a fresh id, so it is accepted and at() finds its entry.
    SolverConstraint c(SolverExpression(variable), SolverConstraint::Relation::Equal, strength);
    addConstraint(c);
    m_edits.emplace(variable, Edit{m_constraints.at(c.id()).tag, c, 0.0});
    return Status::Ok;
}

Solver::Status Solver::removeEditVariable(const SolverVariable& variable)
{
    auto it = m_edits.find(variable);
    if (it == m_edits.end())
        return Status::UnknownEditVariable;
    // The edit still owns the constraint passed here, so it is erased afterwards.
    removeConstraint(it->second.constraint);
    m_edits.erase(it);
    return Status::Ok;
}

bool Solver::hasEditVariable(const SolverVariable& variable) const
{
    return m_edits.count(variable) != 0;
}

Solver::Status Solver::suggestValue(const SolverVariable& variable, double value)
{
    auto found = m_edits.find(variable);
    if (found == m_edits.end())
        return Status::UnknownEditVariable;
    Edit& info = found->second;
    // Only the change since the last suggestion is applied: 120 after 0 shifts by 120, then 90
    // shifts by −30.
    double delta = value - info.constant;
    info.constant = value;

    auto it = m_rows.find(info.tag.marker);
    if (it != m_rows.end()) {
        // The edit reads variable − value = plus − minus, so a higher value lowers a basic plus
        // and, in the branch below, raises a basic minus.
        if (it->second->add(-delta) < 0.0)
            m_infeasible.push_back(it->first);
        dualOptimize();
        return Status::Ok;
    }
    it = m_rows.find(info.tag.other);
    if (it != m_rows.end()) {
        if (it->second->add(delta) < 0.0)
            m_infeasible.push_back(it->first);
        dualOptimize();
        return Status::Ok;
    }
    // With both errors non-basic, each row moves by delta times its marker coefficient. For x =
    // plus − minus, a delta of 120 gives x = 120 + plus − minus.
    for (auto& [s, r] : m_rows) {
        double c = r->coefficientFor(info.tag.marker);
        if (c != 0.0 && r->add(delta * c) < 0.0 && s.kind != Symbol::Kind::External)
            m_infeasible.push_back(s);
    }
    dualOptimize();
    return Status::Ok;
}

void Solver::updateVariables()
{
    for (const auto& [v, s] : m_vars) {
        auto it = m_rows.find(s);
        // A variable without a row is non-basic and therefore zero. If x = y + 40 is the only
        // constraint, y gets 0 and x gets 40.
        v.setValue(it == m_rows.end() ? 0.0 : it->second->constant());
    }
}

// Edit variables are dropped as well and must be added again before suggestValue() accepts them.
void Solver::reset()
{
    m_constraints.clear();
    m_rows.clear();
    m_vars.clear();
    m_edits.clear();
    m_infeasible.clear();
    m_objective = std::make_unique<Row>();
    m_artificial.reset();
    m_saved.reset();
}

} // namespace ui
