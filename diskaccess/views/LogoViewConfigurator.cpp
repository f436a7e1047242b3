/*
 * Applies a panel's logo settings to views the panel supplies. It sizes the container but does not
 * position it; GrantAccessPanelParts::placeLogo does that afterwards from the new size.
 */
#include "diskaccess/views/LogoViewConfigurator.h"

#include "diskaccess/views/ViewPlacement.h"

using namespace controls;

namespace diskaccess {

void LogoViewConfigurator::apply(ColoredView* background, QPointer<ui::View>& slot, ui::View* container) const
{
    background->setBackgroundColor(logoContainerColor);
    background->setCornerRadius(logoContainerCornerRadius);
    placeView(slot, logoView, container);
    container->setFrameSize(ui::Size(logoContainerWidth, logoContainerHeight));
}

void LogoViewConfigurator::animate(ui::View* placedLogo) const
{
    // Calling an empty std::function would throw, so a logo without an action is simply left
    // still.
    if (logoAnimationAction)
        logoAnimationAction(placedLogo);
}

} // namespace diskaccess
