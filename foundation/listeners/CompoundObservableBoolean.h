#pragma once

#include "foundation/listeners/StoredObservableBoolean.h"

#include <functional>
#include <memory>

namespace foundation {

// A state computed from two sources by a condition, recomputed on every notice of either.
// setValue overrides the computed value until the next notice. Create with create() or the
// factories; it listens to its sources for the rest of its life.
class CompoundObservableBoolean final : public StoredObservableBoolean,
                                        public ObservableBooleanListener,
                                        public std::enable_shared_from_this<CompoundObservableBoolean> {
public:
    using Condition = std::function<bool(bool, bool)>;

    static std::shared_ptr<CompoundObservableBoolean> create(std::shared_ptr<ObservableBoolean> observable1,
        std::shared_ptr<ObservableBoolean> observable2, Condition condition);
    static std::shared_ptr<CompoundObservableBoolean> m_and(
        std::shared_ptr<ObservableBoolean> a, std::shared_ptr<ObservableBoolean> b);
    static std::shared_ptr<CompoundObservableBoolean> m_or(
        std::shared_ptr<ObservableBoolean> a, std::shared_ptr<ObservableBoolean> b);
    // The negation of one source (registered with it once).
    static std::shared_ptr<CompoundObservableBoolean> m_not(std::shared_ptr<ObservableBoolean> a);

    ~CompoundObservableBoolean() override;

    void observableBooleanValueChanged(ObservableBoolean& changed) override;

private:
    CompoundObservableBoolean(
        std::shared_ptr<ObservableBoolean> o1, std::shared_ptr<ObservableBoolean> o2, Condition c);

    std::shared_ptr<ObservableBoolean> m_observable1;
    std::shared_ptr<ObservableBoolean> m_observable2;
    Condition m_condition;
};

} // namespace foundation
