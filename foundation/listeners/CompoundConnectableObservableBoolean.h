#pragma once

#include "foundation/listeners/StoredObservableBoolean.h"

#include <functional>
#include <memory>
#include <mutex>

namespace foundation {

// Follows one source until a second is connected; then the condition of both. Create with
// create(). Connect and disconnect from one thread.
class CompoundConnectableObservableBoolean final
    : public StoredObservableBoolean,
      public ObservableBooleanListener,
      public std::enable_shared_from_this<CompoundConnectableObservableBoolean> {
public:
    using Condition = std::function<bool(bool, bool)>;

    static std::shared_ptr<CompoundConnectableObservableBoolean> create(
        std::shared_ptr<ObservableBoolean> observable1, Condition condition);
    ~CompoundConnectableObservableBoolean() override;

    std::shared_ptr<ObservableBoolean> observable2() const;
    // Recomputes (telling listeners of a change), then listens to the new source.
    void setObservable2(std::shared_ptr<ObservableBoolean> observable2);

    void observableBooleanValueChanged(ObservableBoolean& changed) override;

private:
    CompoundConnectableObservableBoolean(std::shared_ptr<ObservableBoolean> o1, Condition c);
    void recompute();

    std::shared_ptr<ObservableBoolean> m_observable1;
    mutable std::mutex m_mutex;
    std::shared_ptr<ObservableBoolean> m_observable2;
    Condition m_condition;
};

} // namespace foundation
