/*
 * Gathers stateless helpers that a panel calls on views it holds itself. A panel first builds the
 * left column, then has its logo configurator size the container, and only then calls placeLogo,
 * which reads that size. Styles, pictures, links and configurators may be missing, and the helpers
 * choose a fallback or do nothing.
 */
#include "diskaccess/views/GrantAccessPanelParts.h"

#include "diskaccess/views/FlippedView.h"
#include "diskaccess/views/ZTCustomLinkButton.h"
#include "foundation/text/AttributedStringGenerator.h"
#include "platform/desktop/Workspace.h"
#include "windows/text/ZTDecorativeTextViewContainer.h"

GrantAccessPanelParts::LeftColumn GrantAccessPanelParts::addLeftColumn(
    ui::View* parent, const ui::Rect& backgroundFrame)
{
    LeftColumn column;
    column.logoBackground = new ColoredView(backgroundFrame);
    parent->addSubview(column.logoBackground);
    column.logoContainer = new FlippedView(ui::Rect(0, 0, 96, 96));
    column.logoBackground->addSubview(column.logoContainer);
    column.pictureContainer = new FlippedView(ui::Rect(12, 26, 315, 214));
    parent->addSubview(column.pictureContainer);
    // The picture is a sibling of the container, not its child, so the container's frame can be
    // reused unchanged; being added later puts the picture on top.
    column.picture = new ui::ImageView(column.pictureContainer->frame());
    column.picture->setImageScaling(ui::ImageScaling::ProportionallyUpOrDown);
    parent->addSubview(column.picture);
    return column;
}

void GrantAccessPanelParts::showStillPicture(ui::ImageView& view, const std::optional<ui::Image>& picture)
{
    view.setImage(picture.value_or(ui::Image()));
    view.setHidden(!picture);
}

// A 96 by 96 container in a 340 by 500 column without a configurator lands at x (340 - 96) / 2 =
// 122 and y 500 - 24 - 96 = 380. Call it again whenever the column or the container changes size.
void GrantAccessPanelParts::placeLogo(ui::View& container, ui::Size column, const LogoViewConfigurator* logo)
{
    const double bottom = logo ? logo->logoContainerBottomDistance : 24;
    const ui::Size size = container.frame().size;
    container.setFrameOrigin(ui::Point((column.width - size.width) / 2, column.height - bottom - size.height));
}

void GrantAccessPanelParts::animateLogo(const LogoViewConfigurator* logo, ui::View* placedLogo)
{
    if (logo)
        logo->animate(placedLogo);
}

ui::AttributedString GrantAccessPanelParts::styled(const Generator& style, const QString& text)
{
    return style ? style->convertString(text) : ui::AttributedString(text);
}

void GrantAccessPanelParts::showDecoratedText(
    ZTDecorativeTextViewContainer& container, const DecoratedTextStyle& style, const QString& text)
{
    // Only tags present in the map are set; nothing here removes a style the container was given
    // earlier.
    for (const auto& [tag, tagStyle] : style.decorativeTextViewStyles)
        container.setTagStyle(tagStyle, tag);
    container.setText(styled(style.attrStringStyle, text));
}

// Missing colour and address are passed on too, so restyling does not skip them and leave the
// button's earlier values in place.
void GrantAccessPanelParts::styleLinkButton(ZTCustomLinkButton& button, const Generator& style,
    const std::optional<ui::Color>& color, const std::optional<QUrl>& url)
{
    button.setStyle(style);
    button.setColor(color);
    button.setUrl(url);
}

void GrantAccessPanelParts::styleActionButton(
    HoverCustomButton& button, const CustomButtonStyleModifierPtr& style, const HoverCustomButton::ImagesSet& images)
{
    if (style)
        button.apply(*style);
    // Set after the style and even without one, so the images passed in have the last word.
    button.set(images);
}

void GrantAccessPanelParts::openLink(const std::optional<QUrl>& url)
{
    if (url)
        platform::Workspace::shared().openURL(*url);
}
