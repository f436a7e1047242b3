#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>
#include <optional>

#include "controls/buttons/CustomButtonStyleModifier.h"
#include "controls/buttons/HoverCustomButton.h"
#include "controls/views/ColoredView.h"
#include "controls/views/ZTDecorativeTextViewTagStyle.h"
#include "diskaccess/views/LogoViewConfigurator.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/text/AttributedString.h"

class AttributedStringGenerator;
class ZTCustomLinkButton;
class ZTDecorativeTextViewContainer;

// What the grant-access panels (ZTDiskAccessVC, ZTGrantAccessVC and the tab ZTDiskAccessTabVC)
// build and do alike: styled texts, the styled steps, the link and action buttons' looks, the
// left column with its logo and still picture, and opening a link.
class GrantAccessPanelParts {
public:
    using Generator = std::shared_ptr<AttributedStringGenerator>;

    // Text with tagged ranges drawn by a decorative text view: the text's style and one style per tag.
    struct DecoratedTextStyle {
        Generator attrStringStyle;
        std::map<QString, ZTDecorativeTextViewTagStyle> decorativeTextViewStyles;
    };

    // The left column: the logo container on its coloured background, the place of the help
    // pane and the still picture over that place.
    struct LeftColumn {
        QPointer<ColoredView> logoBackground;
        QPointer<ui::View> logoContainer;
        QPointer<ui::View> pictureContainer;
        QPointer<ui::ImageView> picture;
    };

    GrantAccessPanelParts() = delete;

    // Adds the column's views to parent (background, help-pane place, picture, in this order).
    static LeftColumn addLeftColumn(ui::View* parent, const ui::Rect& backgroundFrame);
    // Shows the picture over the help pane's place, or empties and hides the picture view.
    static void showStillPicture(ui::ImageView& view, const std::optional<ui::Image>& picture);
    // The logo container centred in a column of that size, its bottom the configurator's
    // distance (24 without one) above the column's.
    static void placeLogo(ui::View& container, ui::Size column, const LogoViewConfigurator* logo);
    static void animateLogo(const LogoViewConfigurator* logo, ui::View* placedLogo);

    // The text in the style; plain without one.
    static ui::AttributedString styled(const Generator& style, const QString& text);
    // The tag styles first, so the text is measured with its markers already resolved.
    static void showDecoratedText(
        ZTDecorativeTextViewContainer& container, const DecoratedTextStyle& style, const QString& text);
    static void styleLinkButton(ZTCustomLinkButton& button, const Generator& style,
        const std::optional<ui::Color>& color, const std::optional<QUrl>& url);
    static void styleActionButton(HoverCustomButton& button, const CustomButtonStyleModifierPtr& style,
        const HoverCustomButton::ImagesSet& images);
    // Opens the address in the desktop's handler; nothing without one.
    static void openLink(const std::optional<QUrl>& url);

    // The logo part of a panel's configurator; none without a configurator or a logo part.
    template <class Configurator>
    static const LogoViewConfigurator* logoOf(const std::optional<Configurator>& configurator)
    {
        return configurator && configurator->logoViewConfigurator ? &*configurator->logoViewConfigurator : nullptr;
    }
};
