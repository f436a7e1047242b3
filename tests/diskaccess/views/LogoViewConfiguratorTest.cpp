/*
 * Runs one shared test over both panel types to see that a logo record is applied alike: the
 * container's colour, corner radius and size, and the animation callback.
 */
#include "controls/views/ColoredView.h"
#include "diskaccess/views/ZTDiskAccessVC.h"
#include "diskaccess/views/ZTGrantAccessVC.h"

#include <gtest/gtest.h>

namespace {

LogoViewConfigurator logoConfig(ui::View* logo, ui::View** animated)
{
    LogoViewConfigurator c;
    c.logoContainerColor = ui::Color::fromRGBA8(0xee, 0xf2, 0xfa);
    c.logoContainerCornerRadius = 14;
    c.logoView = logo;
    // The callback writes through the caller's pointer, so that variable must outlive any later
    // startLogoAnimation().
    c.logoAnimationAction = [animated](ui::View* v) { *animated = v; };
    c.logoContainerWidth = 80;
    c.logoContainerHeight = 60;
    return c;
}

// Both panels take the same logo record and show it the same way.
template <typename Panel>
void expectLogoShownAndAnimated()
{
    Panel panel;
    ui::View* animated = nullptr;
    auto* logo = new ui::View(ui::Rect(0, 0, 10, 10));
    typename Panel::Configurator c;
    c.logoViewConfigurator = logoConfig(logo, &animated);
    panel.setConfigurator(c);
    ASSERT_EQ(panel.logoView(), logo);
    EXPECT_EQ(panel.logoBackgroundView()->backgroundColor()->hexString(), QStringLiteral("EEF2FAFF"));
    EXPECT_EQ(panel.logoBackgroundView()->cornerRadius(), 14);
    // The record's width and height go to the view around the logo, which becomes 80 by 60
    // although the logo was made 10 by 10.
    EXPECT_EQ(logo->superview()->frame().size, ui::Size(80, 60));
    panel.startLogoAnimation();
    EXPECT_EQ(animated, logo);
}

} // namespace

TEST(LogoViewConfigurator, BothPanelsPlaceColourSizeAndAnimateTheLogo)
{
    expectLogoShownAndAnimated<ZTDiskAccessVC>();
    expectLogoShownAndAnimated<ZTGrantAccessVC>();
}

TEST(LogoViewConfigurator, NoAnimationActionDoesNothing)
{
    LogoViewConfigurator c;
    // An empty action together with a null view must be tolerated.
    c.animate(nullptr);
    ZTGrantAccessVC panel;
    panel.startLogoAnimation(); // no configurator at all
}
