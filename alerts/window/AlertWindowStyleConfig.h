#pragma once

#include <QPointer>

#include <functional>
#include <map>
#include <optional>

#include "alerts/window/AlertWindowButtonConfig.h"
#include "alerts/window/AlertWindowButtonType.h"
#include "alerts/window/AlertWindowCheckboxConfig.h"
#include "platform/ui/views/View.h"

namespace ui {
class Window;
}

namespace alerts {

// The look of an older alert window: the background view, the window's preparation, which
// controls show and how, and the check box.
struct AlertWindowStyleConfig {
    QPointer<ui::View> backgroundView;
    std::function<void(ui::Window&)> backgroundConfigBlock;
    std::map<AlertWindowButtonType, AlertWindowButtonConfig> buttonsConfig;
    std::optional<AlertWindowCheckboxConfig> checkboxConfig;
};

} // namespace alerts
