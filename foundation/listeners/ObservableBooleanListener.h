#pragma once

namespace foundation {

class ObservableBoolean;

class ObservableBooleanListener {
public:
    virtual ~ObservableBooleanListener() = default;
    virtual void observableBooleanValueChanged(ObservableBoolean& changed) = 0;
};

} // namespace foundation
