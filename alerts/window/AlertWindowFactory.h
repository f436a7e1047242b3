#pragma once

#include <memory>

#include "alerts/styles/ZTCustomAlertWindowConfig.h"
#include "alerts/window/AlertWindowConfig.h"

namespace alerts {

class ZTAlertWindowImpl;
class ZTAlertsControllerDelegate;
class ZTCustomAlertWindowImpl;

// Builds an alert window from a configuration: the older window with its controller, or the
// custom alert window.
class AlertWindowFactory {
public:
    AlertWindowFactory() = default;

    static std::unique_ptr<ZTAlertWindowImpl> create(
        const AlertWindowConfig& config, std::weak_ptr<ZTAlertsControllerDelegate> controller);
    static std::unique_ptr<ZTCustomAlertWindowImpl> create(const ZTCustomAlertWindowConfig& config);
};

} // namespace alerts
