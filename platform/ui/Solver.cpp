/*
 * Solves a changing set of linear equalities and inequalities with an incremental simplex tableau.
 * The map rows_ holds each basic symbol as a constant plus multiples of non-basic symbols, and
 * objective_ holds the weighted error to minimise, written in the same non-basic symbols. Adding
 * or removing a constraint rewrites rows and then runs the primal optimize; suggesting a value
 * shifts only constants and runs dualOptimize to repair rows that went negative. Basic symbols
 * must not appear on the right of another row, which is why a pivot is followed by substitute.
 * Results reach the variables only through updateVariables, so call it after a batch of changes.
 */
#include "platform/ui/Solver.h"

#include <cmath>
#include <limits>

namespace ui {

namespace {
// Rounding in repeated pivots leaves residues such as 1e-17 where terms should cancel; magnitudes
// under this bound count as zero.
constexpr double epsilon = 1e-8;
bool nearZero(double v) { return std::abs(v) < epsilon; }
} // namespace

// One row of the tableau: basic = constant + Σ coefficient × symbol.
class Solver::Row {
public:
    Row() = default;
    explicit Row(double constant) : constant_(constant) {}

    const std::map<Symbol, double>& cells() const { return cells_; }
    double constant() const { return constant_; }
    // Returns the new constant so that suggestValue can shift a row and test its sign in one step.
    double add(double value) { return constant_ += value; }

    // Adds to an existing coefficient rather than replacing it. A term that cancels is erased, so
    // it can't later be picked as a pivot and divided by.
    void insert(const Symbol& s, double coefficient = 1.0)
    {
        double& c = cells_[s];
        c += coefficient;
        if (nearZero(c))
            cells_.erase(s);
    }
    void insert(const Row& other, double coefficient = 1.0)
    {
        constant_ += other.constant_ * coefficient;
        for (const auto& [s, c] : other.cells_)
            insert(s, c * coefficient);
    }
    void remove(const Symbol& s) { cells_.erase(s); }
    void reverseSign()
    {
        constant_ = -constant_;
        for (auto& [s, c] : cells_)
            c = -c;
    }
    // 0 = constant + a·s + rest  →  s = −constant/a − rest/a
    void solveFor(const Symbol& s)
    {
        // The symbol must be present, since at() throws otherwise. Example: 0 = 10 + 2s − 4t gives
        // the factor −0.5, hence s = −5 + 2t.
        double coefficient = -1.0 / cells_.at(s);
        cells_.erase(s);
        constant_ *= coefficient;
        for (auto& [sym, c] : cells_)
            c *= coefficient;
    }
    // lhs = this row, solved for rhs.
    void solveFor(const Symbol& lhs, const Symbol& rhs)
    {
        // Moving lhs to the right side turns the row into the 0 = … form the other overload
        // expects. Example: x = 6 − 2y becomes 0 = 6 − 2y − x, and solving for y gives y = 3 −
        // 0.5x.
        insert(lhs, -1.0);
        solveFor(rhs);
    }
    double coefficientFor(const Symbol& s) const
    {
        auto it = cells_.find(s);
        return it == cells_.end() ? 0.0 : it->second;
    }
    void substitute(const Symbol& s, const Row& row)
    {
        auto it = cells_.find(s);
        if (it == cells_.end())
            return;
        // The coefficient is read before the erase, which invalidates the iterator.
        double coefficient = it->second;
        cells_.erase(it);
        insert(row, coefficient);
    }

private:
    std::map<Symbol, double> cells_;
    double constant_ = 0;
};

// State put back when a required constraint can't be met. The constraint map needs no copy because
// addConstraint records an entry only after success.
struct Solver::Saved {
    std::map<Symbol, Row> rows;
    std::map<SolverVariable, Symbol> vars;
    Row objective;
};

Solver::Solver() : objective_(std::make_unique<Row>()) {}
Solver::~Solver() = default;

Solver::Symbol Solver::makeSymbol(Symbol::Kind kind) { return Symbol{++symbolCounter_, kind}; }

Solver::Symbol Solver::symbolFor(const SolverVariable& v)
{
    auto it = vars_.find(v);
    if (it != vars_.end())
        return it->second;
    // The first use of a variable creates its symbol; later constraints must share it, or they
    // would not act on the same unknown.
    Symbol s = makeSymbol(Symbol::Kind::External);
    vars_.emplace(v, s);
    return s;
}

void Solver::snapshot()
{
    saved_ = std::make_unique<Saved>();
    // Rows are copied by value, because pivots modify the owned rows in place.
    for (const auto& [s, r] : rows_)
        saved_->rows.emplace(s, *r);
    saved_->vars = vars_;
    saved_->objective = *objective_;
}

void Solver::restore()
{
    rows_.clear();
    for (const auto& [s, r] : saved_->rows)
        rows_.emplace(s, std::make_unique<Row>(r));
    vars_ = saved_->vars;
    *objective_ = saved_->objective;
    // Queued symbols refer to pivots that have just been undone.
    infeasible_.clear();
    saved_.reset();
}

Solver::Status Solver::addConstraint(const SolverConstraint& constraint)
{
    if (constraint.isNull())
        return Status::UnknownConstraint;
    if (constraints_.count(constraint.id()))
        return Status::DuplicateConstraint;
    // Only required constraints can fail here. A non-required row carries two fresh slack or error
    // symbols of opposite sign, so chooseSubject finds a negative one and neither restore below is
    // reached without a snapshot.
    const bool required = constraint.isRequired();
    if (required)
        snapshot();

    Tag tag;
    std::unique_ptr<Row> row = createRow(constraint, tag);
    Symbol subject = chooseSubject(*row, tag);
    // Only dummies left means the variables involved are already fixed by required equalities.
    // After x = 5, adding x = 7 leaves a constant of 2 and is rejected; adding x = 5 again leaves
    // 0, and the new dummy becomes basic as a redundant row.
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
        row->solveFor(subject);
        // Substitution runs before the row is stored, so the subject disappears from the existing
        // rows first and the new row is not scanned itself.
        substitute(subject, *row);
        rows_[subject] = std::move(row);
    }
    saved_.reset();
    constraints_.emplace(constraint.id(), Entry{constraint, tag});
    optimize(*objective_);
    return Status::Ok;
}

// Builds the constraint as 0 = row in terms of the current non-basic symbols. It also changes
// solver state: new variables enter vars_, and error symbols enter the objective with the
// constraint's strength as weight.
std::unique_ptr<Solver::Row> Solver::createRow(const SolverConstraint& c, Tag& tag)
{
    const SolverExpression& expr = c.expression();
    auto row = std::make_unique<Row>(expr.constant());
    for (const auto& term : expr.terms()) {
        if (nearZero(term.coefficient))
            continue;
        Symbol s = symbolFor(term.variable);
        // A basic variable is replaced by its row, keeping basic symbols off the right-hand side.
        auto basic = rows_.find(s);
        if (basic != rows_.end())
            row->insert(*basic->second, term.coefficient);
        else
            row->insert(s, term.coefficient);
    }
    using R = SolverConstraint::Relation;
    switch (c.relation()) {
    case R::LessOrEqual:
    case R::GreaterOrEqual: {
        // For ≤ the row is expr + slack − error = 0. With x − 10 ≤ 0 and x held at 12, slack is 0
        // and error is 2, costing 2 × strength. For ≥ both signs flip.
        double coefficient = c.relation() == R::LessOrEqual ? 1.0 : -1.0;
        Symbol slack = makeSymbol(Symbol::Kind::Slack);
        tag.marker = slack;
        row->insert(slack, coefficient);
        if (!c.isRequired()) {
            Symbol error = makeSymbol(Symbol::Kind::Error);
            tag.other = error;
            row->insert(error, -coefficient);
            objective_->insert(error, c.strength());
        }
        break;
    }
    case R::Equal:
        if (!c.isRequired()) {
            Symbol plus = makeSymbol(Symbol::Kind::Error);
            Symbol minus = makeSymbol(Symbol::Kind::Error);
            tag.marker = plus;
            tag.other = minus;
            // This makes expr = plus − minus, so either direction of deviation is a non-negative
            // symbol with its own cost.
            row->insert(plus, -1.0);
            row->insert(minus, 1.0);
            objective_->insert(plus, c.strength());
            objective_->insert(minus, c.strength());
        } else {
            // A dummy never enters the basis through optimize or dualOptimize, so the equality
            // stays exact, yet it marks the constraint's traces in the rows for removal.
            Symbol dummy = makeSymbol(Symbol::Kind::Dummy);
            tag.marker = dummy;
            row->insert(dummy);
        }
        break;
    }
    // chooseSubject and the artificial variable both rely on a non-negative constant.
    if (row->constant() < 0.0)
        row->reverseSign();
    return row;
}

// Picks a symbol the new row can be solved for without a pivot search. External symbols may take
// either sign, so any of them will do. A slack or error must stay non-negative, so it needs a
// negative coefficient: 0 = 2 − s gives s = 2.
Solver::Symbol Solver::chooseSubject(const Row& row, const Tag& tag) const
{
    for (const auto& [s, c] : row.cells())
        if (s.kind == Symbol::Kind::External)
            return s;
    auto restricted = [](const Symbol& s) {
        return s.kind == Symbol::Kind::Slack || s.kind == Symbol::Kind::Error;
    };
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

// Makes the row basic under a temporary symbol and minimises that symbol; the constraint can be
// met only if it reaches zero. With x ≤ 10 in place, x ≥ 12 yields 2 + s1 + s2, which has no
// negative coefficient to improve on, so it stays at 2 and fails.
bool Solver::addWithArtificialVariable(const Row& row)
{
    Symbol art = makeSymbol(Symbol::Kind::Slack);
    rows_[art] = std::make_unique<Row>(row);
    // This second copy serves as the objective. Holding it in artificial_ lets substitute keep it
    // in step with each pivot.
    artificial_ = std::make_unique<Row>(row);
    optimize(*artificial_);
    bool success = nearZero(artificial_->constant());
    artificial_.reset();

    // The temporary symbol can still be basic, at zero on success, and must be pivoted out before
    // it is dropped.
    auto it = rows_.find(art);
    if (it != rows_.end()) {
        std::unique_ptr<Row> r = std::move(it->second);
        rows_.erase(it);
        if (r->cells().empty())
            return success;
        Symbol entering = anyPivotableSymbol(*r);
        if (!entering.valid())
            return false;
        r->solveFor(art, entering);
        substitute(entering, *r);
        rows_[entering] = std::move(r);
    }
    for (auto& [s, r] : rows_)
        r->remove(art);
    objective_->remove(art);
    return success;
}

// Replaces a symbol that is becoming basic in the rows and objectives. Rows that turn negative are
// queued for dualOptimize, except external ones, whose values may be negative.
void Solver::substitute(const Symbol& symbol, const Row& row)
{
    for (auto& [s, r] : rows_) {
        r->substitute(symbol, row);
        if (s.kind != Symbol::Kind::External && r->constant() < 0.0)
            infeasible_.push_back(s);
    }
    objective_->substitute(symbol, row);
    if (artificial_)
        artificial_->substitute(symbol, row);
}

// Primal simplex: each pivot brings in a symbol that lowers the objective. The argument must be
// objective_ or artificial_, because substitute updates only those two and the loop rereads the
// objective after each pivot.
void Solver::optimize(Row& objective)
{
    for (;;) {
        Symbol entering = enteringSymbol(objective);
        if (!entering.valid())
            return;
        auto it = leavingRow(entering);
        if (it == rows_.end())
            return; // unbounded objective: cannot happen with non-negative weights
        Symbol leaving = it->first;
        std::unique_ptr<Row> row = std::move(it->second);
        rows_.erase(it);
        row->solveFor(leaving, entering);
        substitute(entering, *row);
        rows_[entering] = std::move(row);
    }
}

// Dual simplex: restores non-negative constants after suggestValue while keeping the objective
// optimal.
void Solver::dualOptimize()
{
    while (!infeasible_.empty()) {
        Symbol leaving = infeasible_.back();
        infeasible_.pop_back();
        auto it = rows_.find(leaving);
        // Queue entries can be stale: an earlier pivot may have made the symbol non-basic or its
        // constant non-negative again.
        if (it == rows_.end() || it->second->constant() >= 0.0)
            continue;
        Symbol entering = dualEnteringSymbol(*it->second);
        if (!entering.valid())
            continue;
        std::unique_ptr<Row> row = std::move(it->second);
        rows_.erase(it);
        row->solveFor(leaving, entering);
        substitute(entering, *row);
        rows_[entering] = std::move(row);
    }
}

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
            // The smallest cost ratio keeps the other objective coefficients from going negative,
            // so no primal pass is needed afterwards.
            double r = objective_->coefficientFor(s) / c;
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
    auto found = rows_.end();
    for (auto it = rows_.begin(); it != rows_.end(); ++it) {
        if (it->first.kind == Symbol::Kind::External)
            continue;
        double c = it->second->coefficientFor(entering);
        if (c < 0.0) {
            // This is how far entering can rise before the row reaches zero. Rows 6 − 2e and 4 −
            // 4e allow 3 and 1, so the second leaves; choosing the first would drive the second to
            // −8.
            double r = -it->second->constant() / c;
            if (r < ratio) {
                ratio = r;
                found = it;
            }
        }
    }
    return found;
}

// Finds a row to pivot a non-basic marker into. Restricted rows with a negative coefficient come
// first, then those with a positive one, and external rows only as a last resort; the smallest
// ratio decides within the first two groups.
std::map<Solver::Symbol, std::unique_ptr<Solver::Row>>::iterator Solver::markerLeavingRow(const Symbol& marker)
{
    const double dmax = std::numeric_limits<double>::max();
    double r1 = dmax, r2 = dmax;
    auto first = rows_.end(), second = rows_.end(), third = rows_.end();
    for (auto it = rows_.begin(); it != rows_.end(); ++it) {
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
    if (first != rows_.end())
        return first;
    if (second != rows_.end())
        return second;
    return third;
}

void Solver::removeMarkerEffects(const Symbol& marker, double strength)
{
    auto it = rows_.find(marker);
    // The objective holds only non-basic symbols, so the weight of a basic error is cancelled
    // through its row.
    if (it != rows_.end())
        objective_->insert(*it->second, -strength);
    else
        objective_->insert(marker, -strength);
}

Solver::Status Solver::removeConstraint(const SolverConstraint& constraint)
{
    auto found = constraints_.find(constraint.id());
    if (found == constraints_.end())
        return Status::UnknownConstraint;
    Tag tag = found->second.tag;
    // The strength comes from the stored entry, so it matches the weight createRow added.
    double strength = found->second.constraint.strength();
    constraints_.erase(found);

    // Error weights are withdrawn before any pivot, while the rows still show whether each error
    // is basic.
    if (tag.marker.kind == Symbol::Kind::Error)
        removeMarkerEffects(tag.marker, strength);
    if (tag.other.kind == Symbol::Kind::Error)
        removeMarkerEffects(tag.other, strength);

    auto it = rows_.find(tag.marker);
    if (it != rows_.end()) {
        rows_.erase(it);
    } else {
        auto leave = markerLeavingRow(tag.marker);
        if (leave != rows_.end()) {
            Symbol leaving = leave->first;
            std::unique_ptr<Row> row = std::move(leave->second);
            rows_.erase(leave);
            row->solveFor(leaving, tag.marker);
            // The marker's row is deliberately not stored again: once the marker is substituted
            // away, dropping its row removes the constraint.
            substitute(tag.marker, *row);
        }
    }
    optimize(*objective_);
    return Status::Ok;
}

bool Solver::hasConstraint(const SolverConstraint& constraint) const
{
    return constraints_.count(constraint.id()) != 0;
}

Solver::Status Solver::addEditVariable(const SolverVariable& variable, double strength)
{
    if (edits_.count(variable))
        return Status::DuplicateEditVariable;
    if (strength >= SolverConstraint::required)
        return Status::BadRequiredStrength;
    // The edit is an ordinary non-required constraint, variable = 0, which matches the initial
    // Edit constant of 0.0. Its strength must stay below required so that suggestions can give
    // way.
    SolverConstraint c(SolverExpression(variable), SolverConstraint::Relation::Equal, strength);
    addConstraint(c);
    edits_.emplace(variable, Edit{constraints_.at(c.id()).tag, c, 0.0});
    return Status::Ok;
}

Solver::Status Solver::removeEditVariable(const SolverVariable& variable)
{
    auto it = edits_.find(variable);
    if (it == edits_.end())
        return Status::UnknownEditVariable;
    removeConstraint(it->second.constraint);
    edits_.erase(it);
    return Status::Ok;
}

bool Solver::hasEditVariable(const SolverVariable& variable) const { return edits_.count(variable) != 0; }

Solver::Status Solver::suggestValue(const SolverVariable& variable, double value)
{
    auto found = edits_.find(variable);
    if (found == edits_.end())
        return Status::UnknownEditVariable;
    Edit& info = found->second;
    // Only the change is applied: suggesting 100 and then 130 shifts the tableau by 30.
    double delta = value - info.constant;
    info.constant = value;

    auto it = rows_.find(info.tag.marker);
    if (it != rows_.end()) {
        // From variable − value = plus − minus, raising the value lowers a basic plus by delta and
        // raises a basic minus by the same amount, hence the opposite sign in the next case.
        if (it->second->add(-delta) < 0.0)
            infeasible_.push_back(it->first);
        dualOptimize();
        return Status::Ok;
    }
    it = rows_.find(info.tag.other);
    if (it != rows_.end()) {
        if (it->second->add(delta) < 0.0)
            infeasible_.push_back(it->first);
        dualOptimize();
        return Status::Ok;
    }
    // With both errors non-basic, the target is spread over the rows, and the marker's coefficient
    // gives each row's share. External rows may go negative and are not queued.
    for (auto& [s, r] : rows_) {
        double c = r->coefficientFor(info.tag.marker);
        if (c != 0.0 && r->add(delta * c) < 0.0 && s.kind != Symbol::Kind::External)
            infeasible_.push_back(s);
    }
    dualOptimize();
    return Status::Ok;
}

void Solver::updateVariables()
{
    for (const auto& [v, s] : vars_) {
        auto it = rows_.find(s);
        // Non-basic symbols are zero in the current solution, so a variable without a row gets 0.
        v.setValue(it == rows_.end() ? 0.0 : it->second->constant());
    }
}

// The symbol counter is left running, so symbols made after a reset get new numbers.
void Solver::reset()
{
    constraints_.clear();
    rows_.clear();
    vars_.clear();
    edits_.clear();
    infeasible_.clear();
    objective_ = std::make_unique<Row>();
    artificial_.reset();
    saved_.reset();
}

} // namespace ui
