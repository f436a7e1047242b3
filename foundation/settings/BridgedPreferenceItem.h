#pragma once

#include "foundation/settings/PreferenceItem.h"

#include <memory>

namespace foundation {

// The older classes' handle on one preference item: value() and setValue() with the item's own
// checks and notices. Holds the item strongly.
template <PlistSavable T>
class BridgedPreferenceItem {
public:
    explicit BridgedPreferenceItem(std::shared_ptr<PreferenceItem<T>> source) : m_source(std::move(source)) {}
    BridgedPreferenceItem() = delete;

    T value() const { return m_source->value(); }
    bool setValue(const T& value) { return m_source->setValue(value); }
    const std::shared_ptr<PreferenceItem<T>>& source() const { return m_source; }

private:
    std::shared_ptr<PreferenceItem<T>> m_source;
};

using BoolBridgedPreferenceItem = BridgedPreferenceItem<bool>;
using DoubleBridgedPreferenceItem = BridgedPreferenceItem<double>;
using IntBridgedPreferenceItem = BridgedPreferenceItem<qint64>;
using StringBridgedPreferenceItem = BridgedPreferenceItem<QString>;

} // namespace foundation
