/*
 * Holds a boolean whose starting value is passed to the stored base.
 */
#pragma once

#include "foundation/StoredObservableBoolean.h"

// A stored state.
class SimpleObservableBoolean final : public StoredObservableBoolean {
public:
    explicit SimpleObservableBoolean(bool value) : StoredObservableBoolean(value) {}
};
