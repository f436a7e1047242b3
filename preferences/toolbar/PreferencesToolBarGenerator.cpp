/*
 * Builds the tab bar of the preferences window: three items with icon and title, the bar's
 * measurements and colours, and a configurator that colours items by state. The generator hands a
 * shared Configurator to the bar, whose methods turn an item's selected, pressed, hovered and
 * key-window flags into title, icon and background colours. The configurator keeps no state of its
 * own, so the same flags lead to the same colour choice.
 */
#include "preferences/toolbar/PreferencesToolBarGenerator.h"

#include "diskaccess/strings/ZTDiskAccessTabName.h"
#include "foundation/logging/ZTAssert.h"
#include "preferences/strings/PreferencesStringsLocalizable.h"
#include "styles/FigmaColor.h"
#include "styles/ImageResource.h"
#include "styles/TextStyleApplierGenerator.h"

using namespace foundation;
using namespace styles;
using namespace diskaccess;

namespace preferences {

namespace {

ui::Color figma(FigmaColor::Case c)
{
    return FigmaColor(c).color();
}

// An empty image trips the assertion but is still returned if execution continues, so the tab then
// keeps its place and title without an icon.
ui::Image requiredIcon(const ImageResource& resource)
{
    ui::Image image = resource.image();
    ZTAssert::shared().assertWithCondition(
        !image.isEmpty(), QStringLiteral("A preferences tab icon is missing from the application's assets"));
    return image;
}

} // namespace

// The first matching state wins: pressed, then key window, then hovered. Hovering therefore
// changes the title only outside the key window; a selected item in the key window stays on the
// light colour with or without the pointer.
ui::Color PreferencesToolBarGenerator::Configurator::titleColor(const SignedIconsToolBarItemState& s) const
{
    using F = FigmaColor;
    if (s.isPressed)
        return figma(s.isSelected ? F::preferencestoolbar_icon_light : F::preferencestoolbar_icon_click);
    if (s.isInKeyWindow)
        return figma(s.isSelected ? F::preferencestoolbar_icon_light : F::preferencestoolbar_icon_state);
    if (s.isHovered)
        return figma(s.isSelected ? F::preferencestoolbar_icon_click : F::preferencestoolbar_icon_state);
    return figma(s.isSelected ? F::preferencestoolbar_icon_state : F::preferencestoolbar_icon_unfocus);
}

// Delegates to the title's colour so that icon and title cannot differ in any state.
ui::Color PreferencesToolBarGenerator::Configurator::iconColor(const SignedIconsToolBarItemState& s) const
{
    return titleColor(s);
}

// Selected items always get a fill, unselected ones only while hovered or pressed. Unlike the
// title, an unselected item's background ignores the key window.
ui::Color PreferencesToolBarGenerator::Configurator::backgroundColor(const SignedIconsToolBarItemState& s) const
{
    using F = FigmaColor;
    if (s.isSelected) {
        if (s.isHovered && s.isPressed)
            return figma(F::preferencestoolbar_bg_click);
        // Must precede the next test, which also matches when both flags are set and would give
        // the plain selected fill.
        if (s.isInKeyWindow && s.isHovered)
            return figma(F::preferencestoolbar_bg_focus);
        // Pressing has no effect here: a selected item in the key window, pressed but not hovered,
        // gets the selected fill.
        if (s.isInKeyWindow || s.isHovered)
            return figma(F::preferencestoolbar_bg_select);
        return figma(s.isPressed ? F::preferencestoolbar_bg_click : F::preferencestoolbar_bg_unfocus);
    }
    if (s.isHovered)
        return figma(s.isPressed ? F::preferencestoolbar_bg_focus : F::preferencestoolbar_bg_unfocus);
    if (s.isPressed)
        return figma(F::preferencestoolbar_bg_unfocus);
    return ui::Color::clear();
}

// Only the colour varies between states; a title too long for its item is cut at the end.
std::shared_ptr<AttributedStringGenerator> PreferencesToolBarGenerator::Configurator::titleStyle(
    const ui::Color& color) const
{
    return TextStyleApplierGenerator::applier(
        FigmaTextStyle::text_preferences, color, ui::TextAlignment::Left, ui::LineBreakMode::ByTruncatingTail);
}

// Each call creates a new bar, owned by the caller. Selection and click handling are not set up
// here.
std::unique_ptr<SignedIconsToolBarViewController> PreferencesToolBarGenerator::generate() const
{
    auto toolBar = std::make_unique<SignedIconsToolBarViewController>();
    // The order of this list is the order of the tabs, so code that refers to a tab by position
    // depends on it. Titles are resolved now, in the current language.
    toolBar->setItems({
        {requiredIcon(ImageResource::preferences_tab_gear()), PreferencesStringsLocalizable::prefTabGeneral(), {}, {}},
        {requiredIcon(ImageResource::preferences_tab_automation()), PreferencesStringsLocalizable::prefTabAutomation(),
            {}, {}},
        {requiredIcon(ImageResource::preferences_tab_grant_access_disk()), ZTDiskAccessTabName::name(), {}, {}},
    });
    // Same colour as the fill, so the border of width 1 does not stand out from the bar.
    toolBar->setBorderColor(figma(FigmaColor::preferences_substract));
    toolBar->setBorderWidth(1);
    toolBar->setCornerRadius(0);
    toolBar->setSpacing(12);
    toolBar->setFillColor(figma(FigmaColor::preferences_substract));
    toolBar->setItemsInsets({4, 4, 4, 4});
    toolBar->setItemConfigurator(std::make_shared<Configurator>());
    toolBar->setDistribution(SignedIconsToolBarDistribution::center);
    toolBar->setMinItemWidth(10);
    return toolBar;
}

} // namespace preferences
