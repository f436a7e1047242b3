#include "foundation/listeners/CompoundObservableBoolean.h"

namespace foundation {

std::shared_ptr<CompoundObservableBoolean> CompoundObservableBoolean::create(
    std::shared_ptr<ObservableBoolean> o1, std::shared_ptr<ObservableBoolean> o2, Condition condition)
{
    std::shared_ptr<CompoundObservableBoolean> b(new CompoundObservableBoolean(o1, o2, std::move(condition)));
    o1->addWithListener(b);
    if (o2 != o1)
        o2->addWithListener(b);
    return b;
}

std::shared_ptr<CompoundObservableBoolean> CompoundObservableBoolean::m_and(
    std::shared_ptr<ObservableBoolean> a, std::shared_ptr<ObservableBoolean> b)
{
    return create(std::move(a), std::move(b), [](bool x, bool y) { return x && y; });
}

std::shared_ptr<CompoundObservableBoolean> CompoundObservableBoolean::m_or(
    std::shared_ptr<ObservableBoolean> a, std::shared_ptr<ObservableBoolean> b)
{
    return create(std::move(a), std::move(b), [](bool x, bool y) { return x || y; });
}

std::shared_ptr<CompoundObservableBoolean> CompoundObservableBoolean::m_not(std::shared_ptr<ObservableBoolean> a)
{
    return create(a, a, [](bool x, bool y) { return !x && !y; });
}

CompoundObservableBoolean::CompoundObservableBoolean(
    std::shared_ptr<ObservableBoolean> o1, std::shared_ptr<ObservableBoolean> o2, Condition c)
    : StoredObservableBoolean(c(o1->value(), o2->value())),
      m_observable1(std::move(o1)),
      m_observable2(std::move(o2)),
      m_condition(std::move(c))
{
}

CompoundObservableBoolean::~CompoundObservableBoolean()
{
    m_observable1->removeWithListener(this);
    m_observable2->removeWithListener(this);
}

void CompoundObservableBoolean::observableBooleanValueChanged(ObservableBoolean&)
{
    setValue(m_condition(m_observable1->value(), m_observable2->value()));
}

} // namespace foundation
