/*
 * Swaps in the new value first, then tells listeners only if it differs.
 */
#include "foundation/SimpleObservableBoolean.h"

void SimpleObservableBoolean::setValue(bool value)
{
    if (m_value.exchange(value) == value)
        return;
    m_listeners.forEach([this](ObservableBooleanListener& l) { l.observableBooleanValueChanged(*this); });
}
