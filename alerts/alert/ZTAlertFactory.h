#pragma once

#include <memory>

#include "alerts/alert/ZTAlertProtocol.h"

namespace alerts {

// Picks the alert: the application's own once its styles are set, else the system-style one.
class ZTAlertFactory {
public:
    ZTAlertFactory() = delete;
    static std::shared_ptr<ZTAlertProtocol> create();
};

} // namespace alerts
