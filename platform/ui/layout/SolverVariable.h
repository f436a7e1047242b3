/*
 * A shared handle to one unknown, identified by its data block and ordered by a running id, so
 * that it can serve as a map key.
 */
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace ui {

// One unknown of the constraint solver. Copies share the same unknown; the value is written by
// Solver::updateVariables().
class SolverVariable {
public:
    SolverVariable() : m_d(std::make_shared<Data>()) { m_d->id = nextId(); }
    explicit SolverVariable(QString name) : SolverVariable() { m_d->name = std::move(name); }

    const QString& name() const { return m_d->name; }
    double value() const { return m_d->value; }
    // Const because the solver writes through map keys. The order depends on the id alone, so a
    // new value does not disturb the map.
    void setValue(double v) const { m_d->value = v; }
    std::uint64_t id() const { return m_d->id; }

    friend bool operator==(const SolverVariable& a, const SolverVariable& b) { return a.m_d == b.m_d; }
    // Follows creation order; names play no part, so two variables with equal names stay distinct.
    friend bool operator<(const SolverVariable& a, const SolverVariable& b) { return a.m_d->id < b.m_d->id; }

private:
    struct Data {
        std::uint64_t id = 0;
        QString name;
        double value = 0;
    };
    static std::uint64_t nextId()
    {
        static std::uint64_t counter = 0;
        return ++counter;
    }
    std::shared_ptr<Data> m_d;
};

} // namespace ui
