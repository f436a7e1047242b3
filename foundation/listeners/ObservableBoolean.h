#pragma once

#include "foundation/listeners/ObservableBooleanListener.h"

#include <memory>

namespace foundation {

// An on/off state others can watch. Listeners are held weakly and told only of real changes, on
// the thread that changed the state.
class ObservableBoolean {
public:
    virtual ~ObservableBoolean() = default;
    virtual bool value() const = 0;
    virtual void addWithListener(const std::shared_ptr<ObservableBooleanListener>& listener) = 0;
    virtual void removeWithListener(const ObservableBooleanListener* listener) = 0;
};

class ObservableMutableBoolean : public ObservableBoolean {
public:
    virtual void setValue(bool value) = 0;
};

} // namespace foundation
