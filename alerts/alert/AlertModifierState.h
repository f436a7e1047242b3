#pragma once

#include <functional>

namespace alerts {

// The modifier keys held now (ui::ModifierFlag bits: Command is Ctrl, Option is Alt), read where
// the alert needs the state at the moment of a click or a question, not the state an event
// carried. Tests replace the source.
class AlertModifierState {
public:
    using Source = std::function<unsigned()>;

    AlertModifierState() = delete;

    static unsigned current();
    // An empty source restores the system's.
    static void setSource(Source source);
};

} // namespace alerts
