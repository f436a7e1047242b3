#pragma once

#include "foundation/listeners/ObservableBoolean.h"
#include "foundation/listeners/WeakDelegates.h"

#include <atomic>

namespace foundation {

// A stored state that tells its listeners of real changes; the stored and the computed
// booleans keep their value this way.
class StoredObservableBoolean : public ObservableMutableBoolean {
public:
    bool value() const override { return m_value; }
    void setValue(bool value) override
    {
        if (m_value.exchange(value) == value)
            return;
        m_listeners.forEach([this](ObservableBooleanListener& l) { l.observableBooleanValueChanged(*this); });
    }
    void addWithListener(const std::shared_ptr<ObservableBooleanListener>& listener) override
    {
        m_listeners.add(listener);
    }
    void removeWithListener(const ObservableBooleanListener* listener) override { m_listeners.remove(listener); }

protected:
    explicit StoredObservableBoolean(bool value) : m_value(value) {}

private:
    WeakDelegates<ObservableBooleanListener> m_listeners;
    std::atomic<bool> m_value;
};

} // namespace foundation
