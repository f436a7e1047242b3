#pragma once

#include <memory>

#include "diskaccess/help/GrantAccessHelpViewConfig.h"

namespace diskaccess {

class GrantAccessHelpViewController;

// Builds a configured help pane; the caller owns it and places its view.
class GrantFDAccessViewFacade {
public:
    GrantFDAccessViewFacade() = delete;
    static std::unique_ptr<GrantAccessHelpViewController> makeHelpViewController(
        const GrantAccessHelpViewConfig& config);
};

} // namespace diskaccess
