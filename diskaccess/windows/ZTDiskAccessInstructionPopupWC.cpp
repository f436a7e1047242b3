/*
 * Builds the instruction popup in code, dresses it from a configurator and turns what happens in
 * it into actions for one delegate. The constructor creates the views once with empty texts;
 * setConfigurator fills them and lays them out again, since text heights decide the positions and
 * the window height. Button presses, the access timer and the logo drag all end in report, with
 * closes going through closeWith. Closing here means stopping the timer and reporting: taking the
 * window down is left to the delegate, as is starting the timer.
 */
#include "diskaccess/windows/ZTDiskAccessInstructionPopupWC.h"

#include "diskaccess/poll/ZTDiskAccessTimer.h"
#include "diskaccess/strings/DiskAccessStrings.h"
#include "diskaccess/strings/ZTDiskAccessInstructionPopupLocalizable.h"
#include "diskaccess/views/FlippedView.h"
#include "diskaccess/views/WrappedLabelHeight.h"
#include "diskaccess/windows/RaiseWindowControls.h"
#include "foundation/text/AttributedStringGenerator.h"
#include "platform/desktop/Workspace.h"
#include "platform/ui/layers/Layer.h"

using namespace controls;
using namespace windows;

namespace diskaccess {

namespace {
constexpr double kWidth = 760;
constexpr double kHeight = 440;
constexpr double kLeftWidth = 340;
// The right column starts 32 past the left panel and ends 32 before the window edge: 340 + 32 =
// 372, and 760 - 372 - 32 = 356 wide.
constexpr double kRightX = kLeftWidth + 32;
constexpr double kRightWidth = kWidth - kRightX - 32;

} // namespace

ZTDiskAccessInstructionPopupWC::ZTDiskAccessInstructionPopupWC()
    : ZTDiskAccessInstructionPopupWC(std::make_unique<ZTDiskAccessTimer>())
{
}

// The timer must not be null: build sets its delegate and the destructor stops it, both without a
// check.
ZTDiskAccessInstructionPopupWC::ZTDiskAccessInstructionPopupWC(std::unique_ptr<ZTDiskAccessTimer> poll)
    : m_timer(std::move(poll))
{
    build();
}

ZTDiskAccessInstructionPopupWC::~ZTDiskAccessInstructionPopupWC()
{
    // The timer goes first, so it can't report access to an object whose window is already gone.
    // The window is held by a QPointer, which reads null if something else deleted it, and
    // deleting null does nothing.
    m_timer->stop();
    m_timer.reset();
    delete m_window.data();
}

QString ZTDiskAccessInstructionPopupWC::firstStepText()
{
    // The prefix carries markup, so the result is meant for showDecoratedText, which
    // applyConfigurator uses, and not for a plain label.
    return DiskAccessStrings::stepPrefix(1) + ZTDiskAccessInstructionPopupLocalizable::systemSettingsPathInstruction();
}

QString ZTDiskAccessInstructionPopupWC::otherStepsText()
{
    return DiskAccessStrings::stepPrefix(2) + ZTDiskAccessInstructionPopupLocalizable::dragAppIconToFullDiskAccess();
}

// Runs once, from the constructor. Views are added back to front: background, left panel, right
// image, the controls, and the border last. Many frames here have a y of 0 because layout sets the
// real position at the end.
void ZTDiskAccessInstructionPopupWC::build()
{
    m_window = new WindowWithCustomControls(ui::Rect(0, 0, kWidth, kHeight), ui::WindowStyleMaskClosable);
    m_window->setBackgroundColor(ui::Color::fromRGBA(0, 0, 0, 0));
    m_window->setOpaque(true);
    m_window->setTitlebarAppearsTransparent(true);
    auto* content = new FlippedView(ui::Rect(0, 0, kWidth, kHeight));
    m_window->setContentView(content);

    m_backgroundColoredView = new ColoredView(content->bounds());
    content->addSubview(m_backgroundColoredView);
    m_leftContainer = new FlippedView(ui::Rect(0, 0, kLeftWidth, kHeight));
    content->addSubview(m_leftContainer);
    m_leftBackgoundView = new ZTDiskAccessInstructionPopupBackgroundView(m_leftContainer->bounds());
    m_leftContainer->addSubview(m_leftBackgoundView);
    m_leftContainerImageView = new DraggableImageView(m_leftContainer->bounds());
    m_leftContainerImageView->setImageScaling(ui::ImageScaling::AxesIndependently);
    m_leftContainer->addSubview(m_leftContainerImageView);
    m_instructionImageView = new ui::ImageView(ui::Rect(20, 60, kLeftWidth - 40, 188));
    m_instructionImageView->setImageScaling(ui::ImageScaling::ProportionallyUpOrDown);
    m_leftContainer->addSubview(m_instructionImageView);
    m_rightContainerImageView = new ui::ImageView(ui::Rect(kLeftWidth, 0, kWidth - kLeftWidth, kHeight));
    m_rightContainerImageView->setImageScaling(ui::ImageScaling::AxesIndependently);
    content->addSubview(m_rightContainerImageView);

    m_titleLabel = ui::TextField::wrappingLabelWithString(QString());
    content->addSubview(m_titleLabel);
    m_descriptionLabel = ui::TextField::wrappingLabelWithString(QString());
    content->addSubview(m_descriptionLabel);
    m_firstStepTextView = new ZTDecorativeTextViewContainer(ui::Rect(kRightX, 0, kRightWidth, 40));
    // The container is created in code, with no nib to load it, so its awakeFromNib has to be
    // called by hand before it is used.
    m_firstStepTextView->awakeFromNib();
    content->addSubview(m_firstStepTextView);
    m_otherStepsTextView = new ZTDecorativeTextViewContainer(ui::Rect(kRightX, 0, kRightWidth, 40));
    m_otherStepsTextView->awakeFromNib();
    content->addSubview(m_otherStepsTextView);
    m_draggableLogoView = new ZTJumpingDraggableLogoView(ui::Rect(kRightX, 0, 56, 56));
    content->addSubview(m_draggableLogoView);
    m_dragIconLabel = ui::TextField::wrappingLabelWithString(QString());
    content->addSubview(m_dragIconLabel);
    m_grantAccessButton = new HoverCustomButton(ui::Rect(kRightX, 0, 230, 34));
    // The button handlers capture this as a bare pointer. They live in the window's views, and the
    // destructor deletes that window.
    m_grantAccessButton->setAction([this](QObject*) { grantAccessButtonPressed(); });
    content->addSubview(m_grantAccessButton);
    m_continueButton = new HoverCustomButton(ui::Rect(kRightX, 0, 230, 30));
    m_continueButton->setAction([this](QObject*) { continueButtonPressed(); });
    content->addSubview(m_continueButton);
    m_helpButton = new HoverCustomButton(ui::Rect(kWidth - 32 - 24, 20, 24, 24));
    m_helpButton->setTitle(QStringLiteral("?"));
    m_helpButton->setAction([this](QObject*) { helpButtonPressed(); });
    content->addSubview(m_helpButton);
    m_borderColoredView = new ColoredView(content->bounds());
    m_borderColoredView->setBackgroundColor(ui::Color::fromRGBA(0, 0, 0, 0));
    content->addSubview(m_borderColoredView);
    // The border lies over everything but must not take the clicks.
    m_borderColoredView->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Comes after the last addSubview, when the content that the window controls have to stay
    // above is complete.
    raiseWindowControls(m_window);
    m_window->setTarget(WindowButton::Close, this, [this](QObject*) { closeButtonPressed(); });
    // Character 27 is Escape, so the key stands for the close button and ends in the same
    // closeBtnClicked reason.
    m_window->setKeyEquivalent(WindowButton::Close, QString(QChar(27)));
    m_firstStepTextView->setTextSelectionEnabled(false);
    m_otherStepsTextView->setTextSelectionEnabled(false);
    // Only connects the timer. Polling begins when the presenter calls start after the window is
    // up.
    m_timer->setDelegate(this);
    m_helpButton->setToolTip(ZTDiskAccessInstructionPopupLocalizable::helpButtonTooltip());

    m_backgroundColoredView->setIdentifier(QStringLiteral("diskAccessInstructionPopup.background.view"));
    m_borderColoredView->setIdentifier(QStringLiteral("diskAccessInstructionPopup.border.view"));
    m_instructionImageView->setIdentifier(QStringLiteral("diskAccessInstructionPopup.instruction.image"));
    m_titleLabel->setIdentifier(QStringLiteral("diskAccessInstructionPopup.title.field"));
    m_descriptionLabel->setIdentifier(QStringLiteral("diskAccessInstructionPopup.description.field"));
    m_grantAccessButton->setIdentifier(QStringLiteral("diskAccessInstructionPopup.grantAccess.button"));
    m_firstStepTextView->setIdentifier(QStringLiteral("diskAccessInstructionPopup.firstStep.textView"));
    m_otherStepsTextView->setIdentifier(QStringLiteral("diskAccessInstructionPopup.otherSteps.textView"));
    m_dragIconLabel->setIdentifier(QStringLiteral("diskAccessInstructionPopup.dragIcon.field"));
    m_helpButton->setIdentifier(QStringLiteral("diskAccessInstructionPopup.help.button"));
    m_continueButton->setIdentifier(QStringLiteral("diskAccessInstructionPopup.continue.button"));
    m_draggableLogoView->setIdentifier(QStringLiteral("diskAccessInstructionPopup.draggableLogo.image"));
    m_leftContainer->setIdentifier(QStringLiteral("diskAccessInstructionPopup.left.container"));
    m_leftContainerImageView->setIdentifier(QStringLiteral("diskAccessInstructionPopup.leftContainer.image"));
    m_leftBackgoundView->setIdentifier(QStringLiteral("diskAccessInstructionPopup.leftBackground.view"));
    m_rightContainerImageView->setIdentifier(QStringLiteral("diskAccessInstructionPopup.rightContainer.image"));
    // Gives the views a first valid arrangement, with empty texts and the default top distance,
    // before a configurator arrives.
    layout();
}

void ZTDiskAccessInstructionPopupWC::setConfigurator(std::optional<Configurator> configurator)
{
    // An empty value is stored too, but applyConfigurator then returns early: the views keep their
    // last look, while the settings action and the help link are gone.
    m_configurator = std::move(configurator);
    applyConfigurator();
}

// Pushes the whole configurator into the views and can run again for a new one. Texts are set
// before the closing layout call, which measures them.
void ZTDiskAccessInstructionPopupWC::applyConfigurator()
{
    if (!m_configurator || !m_window)
        return;
    const Configurator& c = *m_configurator;
    m_window->setControlsLeading(c.controlsLeading);
    m_window->setControlsTop(c.controlsTop);
    m_grantAccessButton->setTitle(ZTDiskAccessInstructionPopupLocalizable::openSystemSettings());
    m_backgroundColoredView->setBackgroundColor(c.backgroundColor);
    m_backgroundColoredView->setCornerRadius(c.windowCornerRadius);
    // The background draws no border of its own. The border view on top does, so the images that
    // cover the background can't hide the line.
    m_backgroundColoredView->setBorderWidth(0);
    m_borderColoredView->setCornerRadius(c.windowCornerRadius);
    m_borderColoredView->setBorderWidth(c.mainBorderWidth);
    m_borderColoredView->setBorderColor(c.mainBorderColor);
    m_leftBackgoundView->setGradient(c.gradientBg);
    m_leftBackgoundView->setGradientAngle(c.gradientAngle);
    // A missing image becomes an empty one, which also clears a picture left by an earlier
    // configurator. The two container images below work the same way.
    m_instructionImageView->setImage(c.newSystemsInstructionImage.value_or(ui::Image()));
    m_titleLabel->setAttributedStringValue(GrantAccessPanelParts::styled(
        c.titleLabelStyle, ZTDiskAccessInstructionPopupLocalizable::grantFullDiskAccess()));
    m_window->contentView()->setWantsLayer(true);
    // The corner radius goes to the content layer as well as to the background and border views,
    // so all three follow the same curve. The layer is asked for first and still checked for null.
    if (ui::Layer* layer = m_window->contentView()->layer())
        layer->setCornerRadius(c.windowCornerRadius);
    m_descriptionLabel->setAttributedStringValue(
        GrantAccessPanelParts::styled(c.descriptionLabelStyle, c.descriptionString));
    m_grantAccessButton->set(c.grantAccessButtonImageSet);
    // Without a style the button keeps the look it has, including one applied by an earlier
    // configurator.
    if (c.grantAccessButtonStyle)
        m_grantAccessButton->apply(*c.grantAccessButtonStyle);
    GrantAccessPanelParts::showDecoratedText(*m_firstStepTextView, c.firstStepInstructionTextStyle, firstStepText());
    GrantAccessPanelParts::showDecoratedText(*m_otherStepsTextView, c.otherStepsInstructionTextStyle, otherStepsText());
    m_dragIconLabel->setAttributedStringValue(GrantAccessPanelParts::styled(
        c.dragIconLabelStyle, ZTDiskAccessInstructionPopupLocalizable::dragIconToFullDiskAccess()));
    m_helpButton->set(c.helpBtnImagesSet);
    m_continueButton->setTitle(ZTDiskAccessInstructionPopupLocalizable::continueWithLimitedAccess());
    m_continueButton->setStateModifiers(c.continueButtonNormalStyle, c.continueButtonHoverStyle, nullptr);
    m_draggableLogoView->setListener(this);
    m_draggableLogoView->configure(c.bundle);
    m_leftContainerImageView->setImage(c.leftContainerBackgroundImage.value_or(ui::Image()));
    m_rightContainerImageView->setImage(c.rightContainerBackgroundImage.value_or(ui::Image()));
    layout();
}

// Stacks the right column from top to bottom with y as the running edge, then fits the window and
// the full-height views to the result. It needs the final texts, so it has to run after each
// change to them.
void ZTDiskAccessInstructionPopupWC::layout()
{
    const double top = m_configurator ? m_configurator->instructionTopDistance : 24;
    m_instructionImageView->setFrameOrigin(ui::Point(20, top + 40));
    double y = 40;
    // The title is 30 narrower than the column to clear the help button in the corner: it ends at
    // 372 + 326 = 698, and the button starts at 760 - 32 - 24 = 704.
    const double titleHeight = wrappedLabelHeight(m_titleLabel, kRightWidth - 30);
    m_titleLabel->setFrame(ui::Rect(kRightX, y, kRightWidth - 30, titleHeight));
    y += titleHeight + 8;
    const double descriptionHeight = wrappedLabelHeight(m_descriptionLabel, kRightWidth);
    m_descriptionLabel->setFrame(ui::Rect(kRightX, y, kRightWidth, descriptionHeight));
    y += descriptionHeight + 18;
    // Each step takes the height its text needs at the column width. With a title of 30, a
    // description of 40 and steps of 40 each, y goes 40, 78, 136, 188, 240.
    for (ZTDecorativeTextViewContainer* step : {m_firstStepTextView.data(), m_otherStepsTextView.data()}) {
        const double h = step->fittingSize(kRightWidth).height;
        step->setFrame(ui::Rect(kRightX, y, kRightWidth, h));
        y += h + 12;
    }
    y += 6;
    m_draggableLogoView->setFrame(ui::Rect(kRightX, y, 56, 56));
    const double captionWidth = kRightWidth - 72;
    const double captionHeight = wrappedLabelHeight(m_dragIconLabel, captionWidth);
    // The caption starts 16 past the 56 wide icon and is centred on its height: a caption 32 high
    // is moved down by (56 - 32) / 2 = 12.
    m_dragIconLabel->setFrame(ui::Rect(kRightX + 72, y + (56 - captionHeight) / 2, captionWidth, captionHeight));
    y += 56 + kActionButtonSpacing;
    m_grantAccessButton->setFrameOrigin(ui::Point(kRightX, y));
    // The way out sits under the main button, so both titles have room.
    m_continueButton->setFrameOrigin(ui::Point(kRightX, y + 42));
    // The window grows with the text but doesn't get lower than kHeight. The sum is the continue
    // button's offset of 42, its height of 30 and a bottom margin of 24: y = 326 needs 422 and
    // stays at 440, y = 360 gives 456.
    const double height = std::max(kHeight, y + 42 + 30 + kActionButtonSpacing);
    // Resizes only when the height differs, so a repeated layout with the same texts leaves the
    // window alone. The content view is sized along with the window because the frames below are
    // meant to fill it.
    if (m_window && height != m_window->contentView()->frame().size.height) {
        m_window->setContentSize(ui::Size(kWidth, height));
        m_window->contentView()->setFrameSize(ui::Size(kWidth, height));
    }
    for (ui::View* full :
        {static_cast<ui::View*>(m_backgroundColoredView.data()), static_cast<ui::View*>(m_borderColoredView.data())})
        full->setFrame(ui::Rect(0, 0, kWidth, height));
    m_leftContainer->setFrame(ui::Rect(0, 0, kLeftWidth, height));
    m_leftBackgoundView->setFrame(m_leftContainer->bounds());
    m_leftContainerImageView->setFrame(m_leftContainer->bounds());
    m_rightContainerImageView->setFrame(ui::Rect(kLeftWidth, 0, kWidth - kLeftWidth, height));
}

void ZTDiskAccessInstructionPopupWC::report(const ZTDiskAccessInstructionPopupAction& action)
{
    // With no delegate the action is dropped, and a close then leaves the window on screen.
    if (m_delegate)
        m_delegate->instructionPopupWC(action);
}

void ZTDiskAccessInstructionPopupWC::closeWith(ZTDiskAccessInstructionPopupCloseReason reason)
{
    // Stopped before the report, so polling is over by the time the delegate handles the close,
    // even if that delegate doesn't stop the timer itself.
    m_timer->stop();
    report(ZTDiskAccessInstructionPopupAction::close(m_didClickedOpenSettings, reason));
}

void ZTDiskAccessInstructionPopupWC::diskAccessTimerDidDetectAccess()
{
    closeWith(ZTDiskAccessInstructionPopupCloseReason::accessReceived);
}

void ZTDiskAccessInstructionPopupWC::logoDragDidEndWithAccess()
{
    // A drag that ends with access closes with the same reason as the timer, so the delegate can't
    // tell which of the two noticed it.
    closeWith(ZTDiskAccessInstructionPopupCloseReason::accessReceived);
}

void ZTDiskAccessInstructionPopupWC::logoDragDidBegin()
{
    report(ZTDiskAccessInstructionPopupAction::dragIcon(m_didClickedOpenSettings));
}

void ZTDiskAccessInstructionPopupWC::closeButtonPressed()
{
    closeWith(ZTDiskAccessInstructionPopupCloseReason::closeBtnClicked);
}

void ZTDiskAccessInstructionPopupWC::continueButtonPressed()
{
    // A different reason from the close button lets the delegate tell a choice for limited access
    // from a plain dismissal.
    closeWith(ZTDiskAccessInstructionPopupCloseReason::closeLabelClicked);
}

void ZTDiskAccessInstructionPopupWC::grantAccessButtonPressed()
{
    // Set before anything else, so a drag or close reported while the action below runs already
    // says that settings were opened. Nothing sets it back, so it holds for the life of the
    // object.
    m_didClickedOpenSettings = true;
    if (m_configurator && m_configurator->openDiskAccessAction)
        m_configurator->openDiskAccessAction();
    // The logo starts to bounce now because dragging it is the next step. The openSettings action
    // goes out last, after the host's own action has returned.
    startLogoAnimationIfNeeded();
    report(ZTDiskAccessInstructionPopupAction::openSettings());
}

void ZTDiskAccessInstructionPopupWC::helpButtonPressed()
{
    if (m_configurator && m_configurator->helpUrl)
        platform::Workspace::shared().openURL(*m_configurator->helpUrl);
    // Reported even when no link is configured, so the delegate learns of the press either way.
    report(ZTDiskAccessInstructionPopupAction::readMore());
}

void ZTDiskAccessInstructionPopupWC::startLogoAnimationIfNeeded()
{
    // Both the presenter, for an alert, and the settings button call this, so a bounce that is
    // already running is left to go on without a restart.
    if (!m_draggableLogoView->isAnimating())
        m_draggableLogoView->startJumping();
}

} // namespace diskaccess
