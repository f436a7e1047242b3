/*
 * Checks the manager's styles at each call, so they must be set before creating an alert that
 * should use the custom window.
 */
#include "alerts/alert/ZTAlertFactory.h"

#include "alerts/alert/ZTAlert.h"
#include "alerts/alert/ZTAlertDefault.h"
#include "alerts/alert/ZTAlertsManager.h"
#include "platform/ui/app/Alert.h"

namespace alerts {

std::shared_ptr<ZTAlertProtocol> ZTAlertFactory::create()
{
    if (ZTAlertsManager::shared().styles())
        return ZTAlert::make();
    return std::make_shared<ZTAlertDefault>(std::make_shared<ui::Alert>());
}

} // namespace alerts
