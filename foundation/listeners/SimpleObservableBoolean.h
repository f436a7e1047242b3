#pragma once

#include "foundation/listeners/StoredObservableBoolean.h"

namespace foundation {

// A stored state.
class SimpleObservableBoolean final : public StoredObservableBoolean {
public:
    explicit SimpleObservableBoolean(bool value) : StoredObservableBoolean(value) {}
};

} // namespace foundation
