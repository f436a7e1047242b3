#pragma once

#include "platform/ui/drawing/Image.h"

namespace alerts {

// The application's icon as alerts show it: the application's window icon, else the bundle's
// AppIcon picture.
class AlertApplicationIcon {
public:
    AlertApplicationIcon() = delete;
    static ui::Image image();
};

} // namespace alerts
