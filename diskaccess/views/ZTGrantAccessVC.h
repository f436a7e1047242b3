/*
 * Declares a two-column panel together with the records that fill and place it. A host writes a
 * Configurator holding content, styles, actions and up to two layouts; the panel keeps it, selects
 * one layout and derives its frames from that. The selected layout, the right side's width and the
 * centring flags are kept as separate state and can be read back. The views are watched through
 * QPointer, and the help pane's controller is owned by the panel.
 */
#pragma once

#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

#include "controls/buttons/CustomButtonStyleModifier.h"
#include "controls/buttons/HoverCustomButton.h"
#include "controls/views/ColoredView.h"
#include "diskaccess/help/GrantAccessHelpViewConfig.h"
#include "diskaccess/views/FlippedView.h"
#include "diskaccess/views/GrantAccessPanelParts.h"
#include "diskaccess/views/LogoViewConfigurator.h"
#include "diskaccess/views/ZTCustomLinkButton.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TextField.h"

class AttributedStringGenerator;
class GrantAccessHelpViewController;

// A general grant-access panel: a logo, the help pane or a still picture on the left; a title,
// a description, a link and an action on the right; a normal and a simplified (centred) layout.
class ZTGrantAccessVC {
public:
    using Generator = std::shared_ptr<AttributedStringGenerator>;
    // Distances between the parts, in the units of the view frames. The defaults alone give a
    // complete layout, and the constructor relies on that before a configurator exists.
    struct LayoutConfigurator {
        // Zero stands for the standard width of 340 and not for an empty column.
        double leftContainerWidth = 0;
        // Capped at the panel's height of 380 before the bottom distance is taken off: 400 with a
        // bottom distance of 10 gives 370.
        double leftContainerHeight = 351;
        double distanceBetweenContainers = 0;
        double rightContainerTopDistance = 46;
        double leftContainerTopDistance = 0;
        double leftContainerLeadingDistance = 0;
        // Unset, it leaves the width of an earlier layout in force; if there was none, the right
        // side takes the space that remains.
        std::optional<double> rightContainerWidth;
        double titleTrailing = 50;
        double descriptionTrailing = 200;
        double descriptionTopDistance = 12;
        // The layout adds a fixed 6 to this, so the default puts the link 8 below the text above
        // it.
        double linkBtnTopDistance = 2;
        double actionBtnTopDistance = 17;
        double linkBtnLeadingDistance = 231;
        double actionBtnLeadingDistance = 20;
        double titleLeadingDistance = 40;
        double descriptionLeadingDistance = 233;
        double leftContainerBottomDistance = 0;
        // Counts only while no explicit right-side width is in force.
        double rightContainerTrailingDistance = 0;
        // An upper limit: the button also has to fit between margins of 20, so on a side 300 wide
        // it shrinks from 304 to 260.
        double activeButtonWidth = 304;
    };
    using LogoViewConfigurator = ::LogoViewConfigurator;
    struct Configurator {
        Generator titleStyle;
        Generator descriptionStyle;
        CustomButtonStyleModifierPtr actionBtnStyle;
        HoverCustomButton::ImagesSet actionButtonImgSet;
        LayoutConfigurator layoutConfigurator;
        // Read only when useSimplifiedLayout is set; if left unset, makeSimplifiedLayout()
        // supplies the values.
        std::optional<LayoutConfigurator> simplifiedLayoutConfigurator;
        std::optional<ui::Image> leftImage;
        GrantAccessHelpViewConfig grantAccessHelpViewConfig;
        QString titleString;
        std::optional<QString> titleStringSimplified;
        QString descriptionString;
        QString linkString;
        QString btnTitle;
        Generator linkBtnStyle;
        std::optional<ui::Color> linkBtnColor;
        std::optional<QUrl> linkBtnURL;
        // Does more than hide the button: in simplified mode it also decides whether the
        // description shows, whether the link is centred, and the top distance of the built-in
        // layout.
        bool hideActionButton = false;
        std::function<void()> actionBtnAction;
        std::optional<LogoViewConfigurator> logoViewConfigurator;
        // Must be true for leftContainerImageViewContent or the help pane to be placed; otherwise
        // the logo's background is shown.
        bool hideLogoView = false;
        QString noAccessNeededString;
        Generator noAccessNeededStyle;
        bool useSimplifiedLayout = false;
        double noAccessNeededTopDistance = 0;
        // Takes precedence over the help pane, whose controller is dropped when this picture is
        // shown.
        std::optional<ui::Image> leftContainerImageViewContent;
    };
    // The simplified layout's values without a record of the host's.
    static LayoutConfigurator makeSimplifiedLayout(bool hideActionButton);

    ZTGrantAccessVC();
    ~ZTGrantAccessVC();
    // The button callbacks keep the panel's address, so it must be neither copied nor moved.
    ZTGrantAccessVC(const ZTGrantAccessVC&) = delete;
    ZTGrantAccessVC& operator=(const ZTGrantAccessVC&) = delete;

    ui::View* view() const { return m_view; }
    const std::optional<Configurator>& configurator() const { return m_configurator; }
    // Replaces the whole record and applies it at once; fields are not merged with those of the
    // previous record.
    void setConfigurator(std::optional<Configurator> configurator);

    void startLogoAnimation();
    void linkButtonPressed();
    void actionButtonPressed();

    // The layout now in effect, and the one width the right side keeps.
    const LayoutConfigurator& layout() const { return m_layout; }
    // Empty as long as no applied layout has named a width.
    std::optional<double> rightContainerWidth() const { return m_rightContainerWidth; }
    bool isTitleCentered() const { return m_titleCentered; }
    bool isActionButtonCentered() const { return m_actionCentered; }
    bool isLinkButtonCentered() const { return m_linkCentered; }

    ui::TextField* titleField() const { return m_titleField; }
    ui::TextField* descriptionField() const { return m_descriptionField; }
    ZTCustomLinkButton* instructionBtn() const { return m_instructionBtn; }
    HoverCustomButton* actionBtn() const { return m_actionBtn; }
    ui::View* imageContainer() const { return m_left.pictureContainer; }
    ColoredView* logoBackgroundView() const { return m_left.logoBackground; }
    ui::ImageView* leftContainerImageView() const { return m_left.picture; }
    ui::TextField* noAccessNeededField() const { return m_noAccessNeededField; }
    // Null until a help pane has been built, and null again after a still picture has replaced it.
    GrantAccessHelpViewController* grantAccessHelpViewController() const { return m_help.get(); }
    ui::View* leftView() const { return m_leftView; }
    ui::View* logoView() const { return m_logoView; }

private:
    void applyConfigurator();
    void applyLayout(const LayoutConfigurator& layout, bool simplified, bool hideAction);
    void relayout();

    // The root of the tree, created by the constructor and deleted by the destructor; it becomes
    // null if something else destroys it first.
    QPointer<ui::View> m_view;
    QPointer<ui::View> m_leftContainer;
    QPointer<ui::View> m_rightContainer;
    QPointer<ui::TextField> m_titleField;
    QPointer<ui::TextField> m_descriptionField;
    QPointer<ZTCustomLinkButton> m_instructionBtn;
    QPointer<HoverCustomButton> m_actionBtn;
    GrantAccessPanelParts::LeftColumn m_left;
    QPointer<ui::TextField> m_noAccessNeededField;
    // Only forward-declared in this header, so the destructor has to be defined where the full
    // type is known.
    std::unique_ptr<GrantAccessHelpViewController> m_help;
    QPointer<ui::View> m_leftView;
    QPointer<ui::View> m_logoView;
    std::optional<Configurator> m_configurator;
    // A copy of the chosen layout, so later frame calculations do not depend on which of the
    // record's layouts was picked.
    LayoutConfigurator m_layout;
    std::optional<double> m_rightContainerWidth;
    bool m_titleCentered = false;
    bool m_actionCentered = false;
    bool m_linkCentered = false;
    // Decides the description's visibility whenever a layout is applied, and through that whether
    // the description takes up space.
    bool m_descriptionHiddenBySimplified = false;
};
