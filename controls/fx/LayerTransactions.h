#pragma once

#include <functional>

namespace controls {

// Runs layer changes in a transaction with implicit actions off.
class LayerTransactions {
public:
    LayerTransactions() = delete;
    static void withDisabledActions(const std::function<void()>& changes);
};

} // namespace controls
