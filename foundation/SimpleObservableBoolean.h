#pragma once

#include "foundation/ObservableBoolean.h"
#include "foundation/WeakDelegates.h"

#include <atomic>

// A stored state.
class SimpleObservableBoolean final : public ObservableMutableBoolean {
public:
    explicit SimpleObservableBoolean(bool value) : m_value(value) {}

    bool value() const override { return m_value; }
    void setValue(bool value) override;
    void addWithListener(const std::shared_ptr<ObservableBooleanListener>& listener) override { m_listeners.add(listener); }
    void removeWithListener(const ObservableBooleanListener* listener) override { m_listeners.remove(listener); }

private:
    WeakDelegates<ObservableBooleanListener> m_listeners;
    std::atomic<bool> m_value;
};
