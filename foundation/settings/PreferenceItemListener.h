#pragma once

namespace foundation {

class PreferenceItemBase;

class PreferenceItemListener {
public:
    virtual ~PreferenceItemListener() = default;
    // The item's value changed.
    virtual void preferenceItemValueChanged(PreferenceItemBase& item) = 0;
    // The delegate refused a change; the item keeps its old value.
    virtual void preferenceItemValueChangeRejected(PreferenceItemBase& item) = 0;
};

} // namespace foundation
