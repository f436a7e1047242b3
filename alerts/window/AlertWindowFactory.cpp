/*
 * Creates alert windows and hands their ownership to the caller. The older window first stores the
 * configuration and then applies it, since applyConfig reads the stored copy; the custom window
 * takes both steps in apply.
 */
#include "alerts/window/AlertWindowFactory.h"

#include "alerts/window/ZTAlertWindowImpl.h"
#include "alerts/window/ZTCustomAlertWindowImpl.h"

namespace alerts {

std::unique_ptr<ZTAlertWindowImpl> AlertWindowFactory::create(
    const AlertWindowConfig& config, std::weak_ptr<ZTAlertsControllerDelegate> controller)
{
    auto window = std::make_unique<ZTAlertWindowImpl>();
    window->setConfig(config);
    window->applyConfig();
    window->setController(std::move(controller));
    return window;
}

std::unique_ptr<ZTCustomAlertWindowImpl> AlertWindowFactory::create(const ZTCustomAlertWindowConfig& config)
{
    auto window = std::make_unique<ZTCustomAlertWindowImpl>();
    window->apply(config);
    return window;
}

} // namespace alerts
