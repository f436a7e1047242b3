#include "diskaccess/help/GrantFDAccessViewFacade.h"

#include "diskaccess/help/GrantAccessHelpViewController.h"

std::unique_ptr<GrantAccessHelpViewController> GrantFDAccessViewFacade::makeHelpViewController(
    const GrantAccessHelpViewConfig& config)
{
    auto controller = std::make_unique<GrantAccessHelpViewController>();
    controller->setup(config);
    return controller;
}
