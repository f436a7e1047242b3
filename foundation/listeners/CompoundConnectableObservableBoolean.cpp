#include "foundation/listeners/CompoundConnectableObservableBoolean.h"

namespace foundation {

std::shared_ptr<CompoundConnectableObservableBoolean> CompoundConnectableObservableBoolean::create(
    std::shared_ptr<ObservableBoolean> o1, Condition condition)
{
    std::shared_ptr<CompoundConnectableObservableBoolean> b(
        new CompoundConnectableObservableBoolean(o1, std::move(condition)));
    o1->addWithListener(b);
    return b;
}

CompoundConnectableObservableBoolean::CompoundConnectableObservableBoolean(
    std::shared_ptr<ObservableBoolean> o1, Condition c)
    : StoredObservableBoolean(o1->value()), m_observable1(std::move(o1)), m_condition(std::move(c))
{
}

CompoundConnectableObservableBoolean::~CompoundConnectableObservableBoolean()
{
    m_observable1->removeWithListener(this);
    if (auto o2 = observable2())
        o2->removeWithListener(this);
}

std::shared_ptr<ObservableBoolean> CompoundConnectableObservableBoolean::observable2() const
{
    std::lock_guard lock(m_mutex);
    return m_observable2;
}

void CompoundConnectableObservableBoolean::setObservable2(std::shared_ptr<ObservableBoolean> observable2)
{
    std::shared_ptr<ObservableBoolean> previous;
    {
        std::lock_guard lock(m_mutex);
        previous = std::exchange(m_observable2, observable2);
    }
    if (previous && previous != m_observable1)
        previous->removeWithListener(this);
    recompute();
    if (observable2)
        observable2->addWithListener(shared_from_this());
}

void CompoundConnectableObservableBoolean::recompute()
{
    const auto o2 = observable2();
    setValue(o2 ? m_condition(m_observable1->value(), o2->value()) : m_observable1->value());
}

void CompoundConnectableObservableBoolean::observableBooleanValueChanged(ObservableBoolean&)
{
    recompute();
}

} // namespace foundation
