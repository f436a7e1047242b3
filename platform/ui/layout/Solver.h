#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/layout/SolverConstraint.h"
#include "platform/ui/layout/SolverVariable.h"

namespace ui {

// An incremental linear-arithmetic constraint solver in the Cassowary manner: a simplex tableau
// kept in basic feasible solved form, required and weighted (optional) constraints, and edit
// variables whose suggested values are absorbed by a dual simplex step. Not thread-safe.
class Solver {
public:
    enum class Status {
        Ok,
        DuplicateConstraint,
        UnknownConstraint,
        // A required constraint that cannot hold together with the required ones already added;
        // the solver is left as it was before the call.
        Unsatisfiable,
        DuplicateEditVariable,
        UnknownEditVariable,
        // Edit variables cannot be required.
        BadRequiredStrength,
    };

    Solver();
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    Status addConstraint(const SolverConstraint& constraint);
    Status removeConstraint(const SolverConstraint& constraint);
    bool hasConstraint(const SolverConstraint& constraint) const;

    Status addEditVariable(const SolverVariable& variable, double strength);
    Status removeEditVariable(const SolverVariable& variable);
    bool hasEditVariable(const SolverVariable& variable) const;
    Status suggestValue(const SolverVariable& variable, double value);

    // Writes the solution into the variables.
    void updateVariables();
    void reset();

private:
    struct Symbol {
        enum class Kind : std::uint8_t { Invalid, External, Slack, Error, Dummy };
        std::uint64_t id = 0;
        Kind kind = Kind::Invalid;
        bool valid() const { return kind != Kind::Invalid; }
        friend bool operator<(const Symbol& a, const Symbol& b) { return a.id < b.id; }
        friend bool operator==(const Symbol& a, const Symbol& b) { return a.id == b.id; }
    };
    class Row;
    struct Tag {
        Symbol marker;
        Symbol other;
    };
    struct Edit {
        Tag tag;
        SolverConstraint constraint;
        double constant = 0;
    };
    struct Entry {
        SolverConstraint constraint;
        Tag tag;
    };

    Symbol makeSymbol(Symbol::Kind kind);
    Symbol symbolFor(const SolverVariable& v);
    std::unique_ptr<Row> createRow(const SolverConstraint& c, Tag& tag);
    Symbol chooseSubject(const Row& row, const Tag& tag) const;
    bool addWithArtificialVariable(const Row& row);
    void substitute(const Symbol& symbol, const Row& row);
    void optimize(Row& objective);
    void dualOptimize();
    Symbol enteringSymbol(const Row& objective) const;
    Symbol dualEnteringSymbol(const Row& row) const;
    Symbol anyPivotableSymbol(const Row& row) const;
    std::map<Symbol, std::unique_ptr<Row>>::iterator leavingRow(const Symbol& entering);
    std::map<Symbol, std::unique_ptr<Row>>::iterator markerLeavingRow(const Symbol& marker);
    void removeMarkerEffects(const Symbol& marker, double strength);
    bool allDummies(const Row& row) const;
    void snapshot();
    void restore();

    std::map<std::uint64_t, Entry> m_constraints;
    std::map<Symbol, std::unique_ptr<Row>> m_rows;
    std::map<SolverVariable, Symbol> m_vars;
    std::map<SolverVariable, Edit> m_edits;
    std::vector<Symbol> m_infeasible;
    std::unique_ptr<Row> m_objective;
    std::unique_ptr<Row> m_artificial;
    std::uint64_t m_symbolCounter = 0;

    struct Saved;
    std::unique_ptr<Saved> m_saved;
};

} // namespace ui
