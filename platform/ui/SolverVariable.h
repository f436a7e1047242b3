/*
 * Hands out solver unknowns as handles to one shared record of id, name and value. A value written
 * through one copy is read through the others, and setValue() can be const because it changes the
 * record, not the handle.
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
    SolverVariable() : d_(std::make_shared<Data>()) { d_->id = nextId(); }
    explicit SolverVariable(QString name) : SolverVariable() { d_->name = std::move(name); }

    const QString& name() const { return d_->name; }
    double value() const { return d_->value; }
    void setValue(double v) const { d_->value = v; }
    std::uint64_t id() const { return d_->id; }

    friend bool operator==(const SolverVariable& a, const SolverVariable& b) { return a.d_ == b.d_; }
    // Orders by creation, since ids count up from 1 and stay fixed while values change.
    friend bool operator<(const SolverVariable& a, const SolverVariable& b) { return a.d_->id < b.d_->id; }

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
    std::shared_ptr<Data> d_;
};

} // namespace ui
