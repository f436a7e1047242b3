#pragma once

namespace foundation {

class PreferenceItemBase;

// May veto a change; asked before anything is written, without the proposed value.
class PreferenceItemDelegate {
public:
    virtual ~PreferenceItemDelegate() = default;
    virtual bool preferenceItemShouldChangeValue(PreferenceItemBase& item) = 0;
};

} // namespace foundation
