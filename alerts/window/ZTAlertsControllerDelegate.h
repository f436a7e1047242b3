#pragma once

namespace alerts {

class ZTAlertWindow;

// Told of every button press of an older alert window.
class ZTAlertsControllerDelegate {
public:
    virtual ~ZTAlertsControllerDelegate() = default;
    virtual void alertWindowDidFinish(ZTAlertWindow& window) = 0;
};

} // namespace alerts
