#pragma once

#include "alerts/styles/ZTCustomAlertWindowConfig.h"

namespace alerts {

// Gives every alert of the application one look: builds the configuration from the
// application's text styles, colours and images, and hands it to the shared alert registry.
class AlertsStylesApplyer {
public:
    AlertsStylesApplyer() = default;
    virtual ~AlertsStylesApplyer() = default;

    // Builds fresh objects at each call and replaces the stored configuration.
    virtual void applyStylesToAlers();
    // The configuration applyStylesToAlers stores.
    static ZTCustomAlertWindowConfig makeConfiguration();
};

} // namespace alerts
