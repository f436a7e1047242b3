/*
 * Creates a controller and runs its single setup() before handing it over, so the caller's first
 * view() already reflects any scaling.
 */
#include "diskaccess/help/GrantFDAccessViewFacade.h"

#include "diskaccess/help/GrantAccessHelpViewController.h"

namespace diskaccess {

std::unique_ptr<GrantAccessHelpViewController> GrantFDAccessViewFacade::makeHelpViewController(
    const GrantAccessHelpViewConfig& config)
{
    auto controller = std::make_unique<GrantAccessHelpViewController>();
    controller->setup(config);
    return controller;
}

} // namespace diskaccess
