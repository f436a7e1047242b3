#pragma once

#include "foundation/listeners/ObservableBoolean.h"
#include "foundation/listeners/WeakDelegates.h"

#include <memory>

namespace foundation {

// The negation of a source, read afresh each time. Create with create().
class InversedObservableBoolean final : public ObservableBoolean, public ObservableBooleanListener {
public:
    static std::shared_ptr<InversedObservableBoolean> create(std::shared_ptr<ObservableBoolean> observable);
    ~InversedObservableBoolean() override { m_observable->removeWithListener(this); }

    bool value() const override { return !m_observable->value(); }
    void addWithListener(const std::shared_ptr<ObservableBooleanListener>& listener) override
    {
        m_listeners.add(listener);
    }
    void removeWithListener(const ObservableBooleanListener* listener) override { m_listeners.remove(listener); }
    void observableBooleanValueChanged(ObservableBoolean&) override
    {
        m_listeners.forEach([this](ObservableBooleanListener& l) { l.observableBooleanValueChanged(*this); });
    }

private:
    explicit InversedObservableBoolean(std::shared_ptr<ObservableBoolean> o) : m_observable(std::move(o)) {}
    std::shared_ptr<ObservableBoolean> m_observable;
    WeakDelegates<ObservableBooleanListener> m_listeners;
};

} // namespace foundation
