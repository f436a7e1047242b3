#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "alerts/styles/ZTCustomAlertWindowConfig.h"

namespace alerts {

class ZTAlert;

// The shared registry of alerts: the look of every alert made after it is set, and the alerts in
// use, kept alive until their run or sheet ends. Main thread only.
class ZTAlertsManager {
public:
    static ZTAlertsManager& shared();

    const std::optional<ZTCustomAlertWindowConfig>& styles() const { return m_styles; }
    void setStyles(std::optional<ZTCustomAlertWindowConfig> styles) { m_styles = std::move(styles); }

    const std::vector<std::shared_ptr<ZTAlert>>& alerts() const { return m_alerts; }
    void setAlerts(std::vector<std::shared_ptr<ZTAlert>> alerts) { m_alerts = std::move(alerts); }
    void addAlert(std::shared_ptr<ZTAlert> alert);
    // Removes every entry that is this very alert; the others keep their order.
    void removeAlert(const ZTAlert* alert);

private:
    ZTAlertsManager() = default;
    std::optional<ZTCustomAlertWindowConfig> m_styles;
    std::vector<std::shared_ptr<ZTAlert>> m_alerts;
};

} // namespace alerts
