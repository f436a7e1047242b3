/*
 * Holds the references that keep alerts alive between ZTAlert::make() and the end of their
 * presentation.
 */
#include "alerts/alert/ZTAlertsManager.h"

#include <algorithm>

#include "alerts/alert/ZTAlert.h"

namespace alerts {

ZTAlertsManager& ZTAlertsManager::shared()
{
    // Never deleted, so alerts still registered at exit are not destroyed by static teardown.
    static ZTAlertsManager* manager = new ZTAlertsManager();
    return *manager;
}

void ZTAlertsManager::addAlert(std::shared_ptr<ZTAlert> alert)
{
    if (alert)
        m_alerts.push_back(std::move(alert));
}

void ZTAlertsManager::removeAlert(const ZTAlert* alert)
{
    m_alerts.erase(std::remove_if(m_alerts.begin(), m_alerts.end(),
                       [alert](const std::shared_ptr<ZTAlert>& a) { return a.get() == alert; }),
        m_alerts.end());
}

} // namespace alerts
