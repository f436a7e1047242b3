/*
 * Builds the view tree once and then restyles and places it from the stored configurator. Writing
 * a configurator applies text and styles, picks the left-side content, sets the layout flags and
 * lastly computes the frames, since the frames depend on all the earlier steps. Layout goes from
 * left to right for the two containers and then from top to bottom on the right side, with a
 * running y. The link and action buttons call back into the panel, which reads the stored state at
 * the time of the press.
 */
#include "diskaccess/views/ZTGrantAccessVC.h"

#include "diskaccess/help/GrantAccessHelpViewController.h"
#include "diskaccess/views/ViewPlacement.h"
#include "diskaccess/views/WrappedLabelHeight.h"
#include "foundation/text/AttributedStringGenerator.h"

namespace {
constexpr double kWidth = 720;
constexpr double kHeight = 380;
using Parts = GrantAccessPanelParts;
} // namespace

ZTGrantAccessVC::LayoutConfigurator ZTGrantAccessVC::makeSimplifiedLayout(bool hideActionButton)
{
    LayoutConfigurator l;
    // The 46 equals the field's default, so the result differs from a plain LayoutConfigurator
    // only when the action button is hidden and the content starts at 37.
    l.rightContainerTopDistance = hideActionButton ? 37 : 46;
    return l;
}

ZTGrantAccessVC::ZTGrantAccessVC() : m_view(new FlippedView(ui::Rect(0, 0, kWidth, kHeight)))
{
    m_leftContainer = new FlippedView(ui::Rect(0, 0, 340, kHeight));
    m_view->addSubview(m_leftContainer);
    m_left = Parts::addLeftColumn(m_leftContainer, m_leftContainer->bounds());

    m_rightContainer = new FlippedView(ui::Rect(340, 0, kWidth - 340, kHeight));
    m_view->addSubview(m_rightContainer);
    m_titleField = ui::TextField::wrappingLabelWithString(QString());
    m_rightContainer->addSubview(m_titleField);
    m_descriptionField = ui::TextField::wrappingLabelWithString(QString());
    m_rightContainer->addSubview(m_descriptionField);
    m_instructionBtn = new ZTCustomLinkButton();
    // The lambda holds a bare pointer to the panel, so the button must not fire after the panel is
    // gone.
    m_instructionBtn->setAction([this](QObject*) { linkButtonPressed(); });
    m_rightContainer->addSubview(m_instructionBtn);
    m_actionBtn = new HoverCustomButton(ui::Rect(0, 0, 240, 32));
    m_actionBtn->setAction([this](QObject*) { actionButtonPressed(); });
    m_rightContainer->addSubview(m_actionBtn);
    m_noAccessNeededField = ui::TextField::wrappingLabelWithString(QString());
    m_noAccessNeededField->setHidden(true);
    m_rightContainer->addSubview(m_noAccessNeededField);

    m_titleField->setIdentifier(QStringLiteral("grantAccess.title.field"));
    m_descriptionField->setIdentifier(QStringLiteral("grantAccess.description.field"));
    m_instructionBtn->setIdentifier(QStringLiteral("grantAccess.instruction.button"));
    m_actionBtn->setIdentifier(QStringLiteral("grantAccess.action.button"));
    m_left.logoContainer->setIdentifier(QStringLiteral("grantAccess.logoView.container"));
    m_left.pictureContainer->setIdentifier(QStringLiteral("grantAccess.image.container"));
    m_noAccessNeededField->setIdentifier(QStringLiteral("grantAccess.noAccessNeeded.field"));
    m_rightContainer->setIdentifier(QStringLiteral("grantAccess.right.container"));
    m_left.logoBackground->setIdentifier(QStringLiteral("grantAccess.logoBackground.view"));
    m_left.picture->setIdentifier(QStringLiteral("grantAccess.leftContainer.image"));
    // Gives the views usable frames from the default layout before any configurator is written.
    relayout();
}

ZTGrantAccessVC::~ZTGrantAccessVC()
{
    // The controller goes first, while the root view still exists. If the root was already
    // destroyed elsewhere, m_view is null and the delete does nothing.
    m_help.reset();
    delete m_view.data();
}

void ZTGrantAccessVC::setConfigurator(std::optional<Configurator> configurator)
{
    m_configurator = std::move(configurator);
    applyConfigurator();
}

void ZTGrantAccessVC::applyConfigurator()
{
    // Writing an empty configurator leaves the views as they were, but the action button then has
    // nothing to call.
    if (!m_configurator)
        return;
    const Configurator& c = *m_configurator;
    Parts::styleLinkButton(*m_instructionBtn, c.linkBtnStyle, c.linkBtnColor, c.linkBtnURL);
    // The simplified title counts as given even when it is an empty string; only an unset optional
    // falls back to titleString.
    const QString title = c.useSimplifiedLayout ? c.titleStringSimplified.value_or(c.titleString) : c.titleString;
    m_titleField->setAttributedStringValue(Parts::styled(c.titleStyle, title));
    m_descriptionField->setAttributedStringValue(Parts::styled(c.descriptionStyle, c.descriptionString));
    Parts::styleActionButton(*m_actionBtn, c.actionBtnStyle, c.actionButtonImgSet);
    m_actionBtn->setTitle(c.btnTitle);
    m_instructionBtn->setLinkTitle(c.linkString);
    // Cleared first, so a picture from an earlier record does not stay when this one has none.
    Parts::showStillPicture(*m_left.picture, std::nullopt);
    // A picture or a help pane is placed only when the logo is hidden. The picture wins over the
    // pane, and the simplified layout without a picture builds no pane.
    if (c.hideLogoView) {
        if (c.leftContainerImageViewContent) {
            // The left slot is handed nullptr while the old controller still exists; the
            // controller is destroyed only afterwards.
            placeView(m_leftView, nullptr, m_left.pictureContainer);
            m_help.reset();
            Parts::showStillPicture(*m_left.picture, c.leftContainerImageViewContent);
        } else if (!c.useSimplifiedLayout) {
            auto help = std::make_unique<GrantAccessHelpViewController>();
            help->setup(c.grantAccessHelpViewConfig);
            placeView(m_leftView, help->view(), m_left.pictureContainer);
            // This assignment destroys the previous controller, so it comes after the new pane's
            // view has been placed.
            m_help = std::move(help);
        }
    }
    m_left.logoBackground->setHidden(c.hideLogoView);
    m_noAccessNeededField->setAttributedStringValue(Parts::styled(c.noAccessNeededStyle, c.noAccessNeededString));
    // In simplified mode the host's own simplified layout wins over the built-in one;
    // layoutConfigurator is not consulted there.
    if (c.useSimplifiedLayout)
        applyLayout(c.simplifiedLayoutConfigurator.value_or(makeSimplifiedLayout(c.hideActionButton)), true,
            c.hideActionButton);
    else
        applyLayout(c.layoutConfigurator, false, c.hideActionButton);
    m_actionBtn->setHidden(c.hideActionButton);
    if (c.logoViewConfigurator)
        c.logoViewConfigurator->apply(m_left.logoBackground, m_logoView, m_left.logoContainer);
    m_noAccessNeededField->setHidden(true);
    m_left.pictureContainer->setHidden(false);
    m_rightContainer->setHidden(false);
    // Has to come last: it measures the texts and reads the description's hidden state and the
    // centring flags set above.
    relayout();
}

// Records the layout and its flags but sets no frames, so a relayout() must follow before the
// change shows.
void ZTGrantAccessVC::applyLayout(const LayoutConfigurator& layout, bool simplified, bool hideAction)
{
    m_layout = layout;
    // One width for the right side: a later layout changes it, it never piles up.
    if (layout.rightContainerWidth)
        m_rightContainerWidth = layout.rightContainerWidth;
    // With the action button shown, the description is hidden and the link is centred. With it
    // hidden, the description stays and the link keeps to the left margin. The title is centred in
    // both cases.
    if (simplified) {
        m_descriptionHiddenBySimplified = !hideAction;
        m_titleCentered = true;
        m_linkCentered = !hideAction;
        m_actionCentered = true;
    }
    m_descriptionField->setHidden(m_descriptionHiddenBySimplified);
}

void ZTGrantAccessVC::relayout()
{
    const LayoutConfigurator& l = m_layout;
    // Zero or a negative width means 340. With the defaults the left side is 340 wide and min(380,
    // 351) - 0 = 351 high.
    const double leftWidth = l.leftContainerWidth > 0 ? l.leftContainerWidth : 340;
    m_leftContainer->setFrame(ui::Rect(l.leftContainerLeadingDistance, l.leftContainerTopDistance, leftWidth,
        std::min(kHeight, l.leftContainerHeight) - l.leftContainerBottomDistance));
    // Reads the bounds just set, so the container's frame must be assigned before the background
    // and the logo are placed.
    m_left.logoBackground->setFrame(m_leftContainer->bounds());
    Parts::placeLogo(*m_left.logoContainer, ui::Size(leftWidth, m_leftContainer->bounds().size.height),
        Parts::logoOf(m_configurator));
    const double rightX = l.leftContainerLeadingDistance + leftWidth + l.distanceBetweenContainers;
    // An explicit width wins and the trailing distance is then ignored. With the defaults rightX
    // is 340 and the width is 720 - 340 - 0 = 380.
    const double rightWidth = m_rightContainerWidth.value_or(kWidth - rightX - l.rightContainerTrailingDistance);
    m_rightContainer->setFrame(ui::Rect(rightX, 0, rightWidth, kHeight));
    // The nib's leading values are measured from the panel's left edge; here from the right side.
    const double inset = 20;
    // Text never gets less than 120 to wrap in: a side 380 wide gives 340, while one 140 wide
    // would leave 100 and is raised to 120.
    const double textWidth = std::max(120.0, rightWidth - 2 * inset);
    double y = l.rightContainerTopDistance;
    const double titleHeight = wrappedLabelHeight(m_titleField, textWidth);
    m_titleField->setAlignment(m_titleCentered ? ui::TextAlignment::Center : ui::TextAlignment::Natural);
    m_titleField->setFrame(ui::Rect(inset, y, textWidth, titleHeight));
    y += titleHeight;
    // A hidden description takes up neither its gap nor its height, so the link and the button
    // move up.
    if (!m_descriptionField->isHidden()) {
        y += l.descriptionTopDistance;
        const double h = wrappedLabelHeight(m_descriptionField, textWidth);
        m_descriptionField->setFrame(ui::Rect(inset, y, textWidth, h));
        y += h;
    }
    // With default distances, a title 40 high and a description 60 high, the title starts at 46,
    // the description at 98, the link at 166 and the button at 201.
    y += l.linkBtnTopDistance + 6;
    const double linkWidth = std::min(textWidth, 220.0);
    // On a side 380 wide the link is 220 wide and sits at x = 80 when centred, or at 20 otherwise.
    m_instructionBtn->setFrame(ui::Rect(m_linkCentered ? (rightWidth - linkWidth) / 2 : inset, y, linkWidth, 18));
    y += 18 + l.actionBtnTopDistance;
    const double buttonWidth = std::min(l.activeButtonWidth, rightWidth - 2 * inset);
    m_actionBtn->setFrame(ui::Rect(m_actionCentered ? (rightWidth - buttonWidth) / 2 : inset, y, buttonWidth, 32));
    // The 44 is the button's height of 32 plus a gap of 12, and it is kept even when the button is
    // hidden.
    m_noAccessNeededField->setFrame(ui::Rect(inset, y + 44, textWidth, 36));
}

void ZTGrantAccessVC::startLogoAnimation()
{
    Parts::animateLogo(Parts::logoOf(m_configurator), m_logoView);
}

void ZTGrantAccessVC::linkButtonPressed()
{
    Parts::openLink(m_instructionBtn->url());
}

void ZTGrantAccessVC::actionButtonPressed()
{
    // Both tests are needed: there may be no record yet, and calling an empty std::function
    // throws.
    if (m_configurator && m_configurator->actionBtnAction)
        m_configurator->actionBtnAction();
}
