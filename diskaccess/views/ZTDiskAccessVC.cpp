/*
 * Fills a two-column screen from a Configurator: picture or help pane and logo on the left; title,
 * steps, unreadable folders, link and buttons on the right. applyConfigurator sets texts, styles
 * and visibility first, then derives a Geometry and calls relayout. That places the right column
 * from the top down, leaving no gap for a hidden folder list or link. The root view calls relayout
 * again on each layout pass, so it works from stored state. Access is not checked here: the screen
 * shows what isDiskAccessGranted says.
 */
#include "diskaccess/views/ZTDiskAccessVC.h"

#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"
#include "controls/views/ColoredView.h"
#include "diskaccess/help/GrantAccessHelpViewController.h"
#include "diskaccess/strings/ZTDiskAccessLocalizable.h"
#include "diskaccess/views/UnreadableFoldersView.h"
#include "diskaccess/views/ViewPlacement.h"
#include "diskaccess/views/WrappedLabelHeight.h"
#include "diskaccess/views/ZTCustomLinkButton.h"
#include "foundation/text/AttributedStringGenerator.h"
#include "platform/ui/text/Font.h"
#include "windows/text/ZTDecorativeTextViewContainer.h"

using namespace controls;
using namespace windows;

namespace diskaccess {

namespace {

constexpr double kWidth = 730;
constexpr double kHeight = 380;
constexpr double kLeftWidth = 366;
constexpr double kRightX = 386;
// 730 - 386 - 24 = 320, which leaves a margin of 24 at the right edge.
constexpr double kRightWidth = kWidth - kRightX - 24;

using Parts = GrantAccessPanelParts;
} // namespace

// Passes each layout pass on to the owner, which holds the child views and the state their frames
// come from.
class ZTDiskAccessVC::RootView final : public FlippedView {
public:
    RootView(ZTDiskAccessVC& owner) : FlippedView(ui::Rect(0, 0, kWidth, kHeight)), m_owner(owner) {}
    void layout() override
    {
        FlippedView::layout();
        m_owner.relayout();
    }

private:
    ZTDiskAccessVC& m_owner;
};

// Derives the offsets from three flags and touches no view. relayout turns them into distances:
// descriptionTop counts from 252, so the gap under the title is 12 when granted, 25 with a still
// picture and 21 otherwise.
ZTDiskAccessVC::Geometry ZTDiskAccessVC::geometryFor(bool granted, bool hasStillImage, bool hideLinkButton)
{
    Geometry g;
    g.imageViewTop = 2;
    g.descriptionTop = granted ? 264 : (hasStillImage ? 277 : 273);
    g.screenshotContainerTop = granted ? 38 : 26;
    g.screenshotContainerXCenter = granted ? 17 : 29;
    g.actionButtonTopActive = !granted && !hideLinkButton;
    g.actionButtonTopSecondaryActive = hideLinkButton;
    return g;
}

// Builds the view tree with empty texts and gives it first frames; the content waits for
// setConfigurator.
ZTDiskAccessVC::ZTDiskAccessVC() : m_view(new RootView(*this))
{
    m_left = Parts::addLeftColumn(m_view, ui::Rect(0, 0, kLeftWidth, kHeight));

    m_titleField = ui::TextField::wrappingLabelWithString(QString());
    m_view->addSubview(m_titleField);
    m_description = new ZTDecorativeTextViewContainer(ui::Rect(kRightX, 60, kRightWidth, 120));
    m_description->awakeFromNib();
    m_view->addSubview(m_description);
    m_unreadable = new UnreadableFoldersView(ui::Rect(kRightX, 0, kRightWidth, 0));
    m_view->addSubview(m_unreadable);
    m_commandField = ui::TextField::wrappingLabelWithString(QString());
    m_commandField->setFont(ui::Font::monospacedSystemFont(11));
    m_commandField->setSelectable(true);
    m_commandField->setHidden(true);
    m_view->addSubview(m_commandField);
    m_instructionBtn = new ZTCustomLinkButton(ui::Rect(kRightX, 0, kRightWidth, 18));
    m_instructionBtn->setAction([this](QObject*) { linkButtonPressed(); });
    m_view->addSubview(m_instructionBtn);
    m_actionBtn = new HoverCustomButton(ui::Rect(kRightX, 0, 220, 32));
    m_actionBtn->setAction([this](QObject*) { actionButtonPressed(); });
    m_view->addSubview(m_actionBtn);
    m_restartBtn = ui::Button::buttonWithTitle(
        ZTDiskAccessLocalizable::restartToApply(), [this](QObject*) { restartButtonPressed(); });
    m_restartBtn->setHidden(true);
    m_view->addSubview(m_restartBtn);
    m_noAccessNeededField = ui::TextField::wrappingLabelWithString(QString());
    m_noAccessNeededField->setHidden(true);
    m_view->addSubview(m_noAccessNeededField);

    m_titleField->setIdentifier(QStringLiteral("diskAccess.title.field"));
    m_description->setIdentifier(QStringLiteral("diskAccess.description.textView"));
    m_instructionBtn->setIdentifier(QStringLiteral("diskAccess.instruction.button"));
    m_actionBtn->setIdentifier(QStringLiteral("diskAccess.action.button"));
    m_left.logoContainer->setIdentifier(QStringLiteral("diskAccess.logoView.container"));
    m_noAccessNeededField->setIdentifier(QStringLiteral("diskAccess.noAccessNeeded.field"));
    m_left.logoBackground->setIdentifier(QStringLiteral("diskAccess.logoBackground.view"));
    m_left.pictureContainer->setIdentifier(QStringLiteral("diskAccess.screenshotContainer.view"));
    m_left.picture->setIdentifier(QStringLiteral("diskAccess.leftContainer.image"));
    m_unreadable->setIdentifier(QStringLiteral("diskAccess.unreadableFolders.view"));
    relayout();
}

ZTDiskAccessVC::~ZTDiskAccessVC()
{
    // The help pane's view sits in this view tree: the pane goes first.
    m_help.reset();
    delete m_view.data();
}

void ZTDiskAccessVC::setConfigurator(std::optional<Configurator> configurator)
{
    m_configurator = std::move(configurator);
    applyConfigurator();
}

// The granted text comes first, whatever the sandbox. Next come the steps with the sandbox's
// command, which need both a sandbox and a command; a sandbox without one gets the ordinary steps.
QString ZTDiskAccessVC::descriptionText(const Configurator& c)
{
    if (c.isDiskAccessGranted)
        return ZTDiskAccessLocalizable::fullDiskAccessGrantedDescriptionWithAppName(c.appName);
    const QString command = c.sandbox.grantCommand();
    if (c.sandbox.isSandboxed() && !command.isEmpty())
        return ZTDiskAccessLocalizable::grantDiskAccessSandboxStepsWithCommandAndAppName(command, c.appName);
    return ZTDiskAccessLocalizable::grantDiskAccessStepsDescriptionStartFromVenturaWithAppName(c.appName);
}

// Takes over the pane, or removes the current one when given null. The view is read before the
// controller is moved from.
void ZTDiskAccessVC::setHelpController(std::unique_ptr<GrantAccessHelpViewController> controller)
{
    ui::View* newView = controller ? controller->view() : nullptr;
    // The pane's own size (scaled or not) sets the picture's place, not the container's old one.
    m_leftViewSize = newView ? newView->frame().size : ui::Size(315, 214);
    // This resizes the new view to the container, so its own size had to be noted above. It also
    // takes the old view out while the old pane still exists.
    placeView(m_leftView, newView, m_left.pictureContainer);
    m_help = std::move(controller); // the old pane and its view go here
}

// Can run again at any time with new values. Visibility is settled before the closing relayout,
// which skips hidden rows.
void ZTDiskAccessVC::applyConfigurator()
{
    if (!m_configurator)
        return;
    const Configurator& c = *m_configurator;
    Parts::styleLinkButton(*m_instructionBtn, c.linkBtnStyle, c.linkBtnColor, c.linkBtnURL);

    const QString title = c.isDiskAccessGranted
        ? ZTDiskAccessLocalizable::fullDiskAccessGrantedTitleWithAppName(c.appName)
        : c.titleString;
    m_titleField->setAttributedStringValue(Parts::styled(c.titleStyle, title));

    m_description->setLinkTextAttributes(c.linkTextAttributes);
    if (c.descriptionTextInset)
        m_description->setCustomTextContainerInset(*c.descriptionTextInset);
    Parts::showDecoratedText(*m_description, c.descriptionStyle, descriptionText(c));

    Parts::styleActionButton(*m_actionBtn, c.actionBtnStyle, c.actionButtonImgSet);
    m_actionBtn->setTitle(ZTDiskAccessLocalizable::btnTitleOpenSettingsToGrantAccess());
    // The side margins of 25 go on after the configurator's own button style.
    m_actionBtn->apply(CompoundCustomButtonStyleModifier(
        {std::make_shared<CustomButtonStyleDefaultModifier>(CustomButtonStyleDefaultModifier::textMargin(25, 25))}));
    m_instructionBtn->setLinkTitle(ZTDiskAccessLocalizable::linkTitleReadDetailedInstruction());

    // Clears the last still picture first, so one from an earlier configurator does not remain
    // behind a help pane.
    Parts::showStillPicture(*m_left.picture, std::nullopt);
    if (c.hideLogoView) {
        if (!c.leftContainerImageViewContent) {
            auto help = std::make_unique<GrantAccessHelpViewController>();
            // The set-up comes before the hand-over, because setHelpController reads the size of
            // the pane's view.
            help->setup(c.grantAccessHelpViewConfig);
            ++m_helpPanesMade;
            setHelpController(std::move(help));
        } else {
            // The pane goes away, so that it does not cover the still picture.
            setHelpController(nullptr);
            Parts::showStillPicture(*m_left.picture, c.leftContainerImageViewContent);
        }
    }
    m_actionBtn->setHidden(c.hideActionButton);
    m_noAccessNeededField->setAttributedStringValue(
        Parts::styled(c.noAccessNeededStyle, ZTDiskAccessLocalizable::fullDiskAccessIsNotRequired()));

    if (c.logoViewConfigurator)
        c.logoViewConfigurator->apply(m_left.logoBackground, m_logoView, m_left.logoContainer);

    // Linux parts: what cannot be read, and the sandbox's command and restart.
    m_unreadable->setFolders(c.unreadableFolders);
    const QString command = c.sandbox.grantCommand();
    // True when the description shows the steps with the command; text selection and the restart
    // button depend on it.
    const bool sandboxSteps = !c.isDiskAccessGranted && c.sandbox.isSandboxed() && !command.isEmpty();
    // The command is in the steps, which can be selected and copied.
    m_commandField->setStringValue(command);
    m_commandField->setHidden(true);
    m_description->setTextSelectionEnabled(sandboxSteps);
    // Restarting applies a grant made through the sandbox's command, so the button needs those
    // steps and an action to run.
    m_restartBtn->setHidden(!sandboxSteps || !c.restartAction);

    // The layout for systems that need the grant.
    m_noAccessNeededField->setHidden(true);
    m_left.pictureContainer->setHidden(false);
    m_titleField->setHidden(false);
    m_instructionBtn->setHidden(c.hideLinkButton);
    m_description->setHidden(false);
    m_left.logoBackground->setHidden(false);

    // Must come before relayout, which reads m_geometry.
    m_geometry = geometryFor(c.isDiskAccessGranted, c.leftContainerImageViewContent.has_value(), c.hideLinkButton);
    relayout();
}

// Recomputes each frame from stored state, so it can be repeated at will. For example, without
// access, with a help pane and a title 24 high, the description starts at 28 + 24 + 21 = 73.
void ZTDiskAccessVC::relayout()
{
    if (!m_view)
        return;
    const Geometry& g = m_geometry;
    // The left column: the coloured container, the logo at its bottom, the help pane on top.
    m_left.logoBackground->setFrame(ui::Rect(0, 0, kLeftWidth, kHeight));
    Parts::placeLogo(*m_left.logoContainer, ui::Size(kLeftWidth, kHeight), Parts::logoOf(m_configurator));
    // Without a help pane the still picture gets the default size of 315 by 214.
    const ui::Size shot = m_leftView ? m_leftViewSize : ui::Size(315, 214);
    // Centres the picture in the left column, then shifts it by the offset from 17. At the default
    // width that is (366 - 315) / 2 = 25.5 when granted and 37.5 when not.
    const ui::Rect shotFrame(g.screenshotContainerXCenter - 17 + (kLeftWidth - shot.width) / 2,
        g.screenshotContainerTop, shot.width, shot.height);
    m_left.pictureContainer->setFrame(shotFrame);
    if (m_leftView)
        m_leftView->setFrame(m_left.pictureContainer->bounds());
    m_left.picture->setFrame(
        ui::Rect(shotFrame.origin.x, shotFrame.origin.y + g.imageViewTop, shotFrame.size.width, shotFrame.size.height));

    // The right column, top to bottom.
    double y = 28;
    // An empty or short title still takes 24, so the rows below do not move up.
    const double titleHeight = std::max(24.0, wrappedLabelHeight(m_titleField, kRightWidth));
    m_titleField->setFrame(ui::Rect(kRightX, y, kRightWidth, titleHeight));
    y += titleHeight + (g.descriptionTop - 252);
    const double textHeight = m_description->fittingSize(kRightWidth).height;
    m_description->setFrame(ui::Rect(kRightX, y, kRightWidth, textHeight));
    y += textHeight + 10;
    if (!m_commandField->isHidden()) {
        const double h = std::max(18.0, wrappedLabelHeight(m_commandField, kRightWidth));
        m_commandField->setFrame(ui::Rect(kRightX, y, kRightWidth, h));
        y += h + 10;
    }
    if (!m_unreadable->isHidden()) {
        m_unreadable->setFrame(ui::Rect(kRightX, y, kRightWidth, m_unreadable->preferredHeight()));
        // Lays out the folder rows at once for the frame just set.
        m_unreadable->layout();
        y += m_unreadable->preferredHeight() + 8;
    }
    if (!m_instructionBtn->isHidden()) {
        m_instructionBtn->setFrame(ui::Rect(kRightX, y, kRightWidth, 18));
        y += 18;
    }
    y += g.actionButtonTopActive ? 14 : 10;
    m_actionBtn->setFrame(ui::Rect(kRightX, y, 240, 32));
    // The restart button sits 8 below the 32-high action button, or takes its place when that one
    // is hidden.
    m_restartBtn->setFrame(ui::Rect(kRightX, y + (m_actionBtn->isHidden() ? 0 : 40), 160, 28));
    m_noAccessNeededField->setFrame(ui::Rect(kRightX, 28, kRightWidth, 40));
}

// Reads the logo settings from the current configurator and animates the logo view that
// applyConfigurator worked with.
void ZTDiskAccessVC::startLogoAnimation()
{
    Parts::animateLogo(Parts::logoOf(m_configurator), m_logoView);
}

void ZTDiskAccessVC::linkButtonPressed()
{
    Parts::openLink(m_instructionBtn->url());
}

// Does nothing without a configurator or an action, as restartButtonPressed does.
void ZTDiskAccessVC::actionButtonPressed()
{
    if (m_configurator && m_configurator->actionBtnAction)
        m_configurator->actionBtnAction();
}

void ZTDiskAccessVC::restartButtonPressed()
{
    if (m_configurator && m_configurator->restartAction)
        m_configurator->restartAction();
}

} // namespace diskaccess
