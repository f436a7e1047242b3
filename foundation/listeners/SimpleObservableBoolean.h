#pragma once

#include "foundation/listeners/StoredObservableBoolean.h"

// A stored state.
class SimpleObservableBoolean final : public StoredObservableBoolean {
public:
    explicit SimpleObservableBoolean(bool value) : StoredObservableBoolean(value) {}
};
