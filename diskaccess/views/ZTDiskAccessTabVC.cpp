/*
 * Builds a tab's views in code, fills them from a Configurator and switches between the steps and
 * the granted face. An answer about disk access comes from refreshNow, which asks directly, or
 * from a timer tick, which asks on the timer's queue and posts the answer to the main queue. Both
 * end in updateAccessState, which picks the left picture and its size, hides one face and calls
 * relayout. The root view's show and hide events start and stop the timer. Without a configurator
 * an answer changes nothing.
 */
#include "diskaccess/views/ZTDiskAccessTabVC.h"

#include "diskaccess/poll/DiskAccessCheck.h"
#include "diskaccess/strings/DiskAccessStrings.h"
#include "diskaccess/strings/ZTDiskAccessInstructionPopupLocalizable.h"
#include "diskaccess/strings/ZTDiskAccessLocalizable.h"
#include "diskaccess/views/WrappedLabelHeight.h"
#include "foundation/text/AttributedStringGenerator.h"
#include "foundation/threads/ZTTimer.h"
#include "platform/core/Bundle.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/MainQueue.h"
#include "platform/ui/layers/Layer.h"

#include <QCoreApplication>

namespace {
constexpr double kWidth = 720;
constexpr double kHeight = 400;

using Parts = GrantAccessPanelParts;

// Prefers the bundle's CFBundleName and falls back to Qt's application name. With neither a bundle
// name nor an application object the result is empty.
QString applicationName()
{
    const QString name = platform::Bundle::main().objectForInfoDictionaryKey(QStringLiteral("CFBundleName")).toString();
    if (!name.isEmpty())
        return name;
    return QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
}
} // namespace

// Turns Qt's show and hide events into viewDidAppear and viewDidDisappear, so the checks run
// without the host having to call either. It keeps a plain reference to the tab, which holds
// because the tab's destructor deletes this view.
class ZTDiskAccessTabVC::RootView final : public FlippedView {
public:
    RootView(ZTDiskAccessTabVC& owner) : FlippedView(ui::Rect(0, 0, kWidth, kHeight)), m_owner(owner) {}

protected:
    void showEvent(QShowEvent* event) override
    {
        FlippedView::showEvent(event);
        m_owner.viewDidAppear();
    }
    void hideEvent(QHideEvent* event) override
    {
        FlippedView::hideEvent(event);
        m_owner.viewDidDisappear();
    }

private:
    ZTDiskAccessTabVC& m_owner;
};

// Uses the shared check and the platform's main queue. The timer is created here but started in
// viewDidAppear.
ZTDiskAccessTabVC::ZTDiskAccessTabVC() : m_check(DiskAccessCheck::shared()), m_mainQueue(&platform::dispatch::main())
{
    build();
    // The tick captures no `this`: a weak token stands for the tab, and a shared copy of the check
    // lets a running tick finish after the tab is gone.
    std::weak_ptr<ZTDiskAccessTabVC*> weak = m_alive;
    auto check = m_check;
    auto* main = m_mainQueue;
    m_timer = std::make_unique<ZTTimer>(kCheckInterval, [weak, check, main] {
        // The check may take a while, so it runs in the tick itself; just the bool travels to the
        // main queue, where views may be touched.
        const bool granted = check->hasAccess(DiskAccessCheck::kPollLimit);
        main->async([weak, granted] {
            // Locking keeps the pointer's holder alive, not the tab. This works as long as the tab
            // is destroyed on the main queue's thread, so that the destructor cannot run between
            // the lock and the call.
            if (auto alive = weak.lock())
                (*alive)->updateAccessState(granted);
        });
    });
}

// Works as the default constructor does, but with the caller's check and queues. Both queues are
// taken by reference and must outlive the tab.
ZTDiskAccessTabVC::ZTDiskAccessTabVC(
    std::shared_ptr<DiskAccessCheck> check, platform::dispatch::Queue& timerQueue, platform::dispatch::Queue& mainQueue)
    : m_check(std::move(check)), m_mainQueue(&mainQueue)
{
    build();
    std::weak_ptr<ZTDiskAccessTabVC*> weak = m_alive;
    auto c = m_check;
    auto* main = m_mainQueue;
    m_timer = std::make_unique<ZTTimer>(
        kCheckInterval,
        [weak, c, main] {
            const bool granted = c->hasAccess(DiskAccessCheck::kPollLimit);
            main->async([weak, granted] {
                if (auto alive = weak.lock())
                    (*alive)->updateAccessState(granted);
            });
        },
        timerQueue);
}

ZTDiskAccessTabVC::~ZTDiskAccessTabVC()
{
    // The order matters: the timer goes first so that it starts no more ticks, then the token, so
    // that an answer already queued finds nothing to call. The views go last. If something else
    // has deleted the root view, the QPointer is null and the delete does nothing.
    m_timer.reset();
    m_alive.reset();
    delete m_view.data();
}

// Creates the whole view tree with empty labels; applyConfigurator supplies the texts and relayout
// the final frames. It must run before the timer is made, since the tick copies its weak token
// from m_alive.
void ZTDiskAccessTabVC::build()
{
    m_alive = std::make_shared<ZTDiskAccessTabVC*>(this);
    m_view = new RootView(*this);
    m_leftImageView = new ui::ImageView(ui::Rect(20, 20, 300, 240));
    m_leftImageView->setImageScaling(ui::ImageScaling::ProportionallyUpOrDown);
    m_view->addSubview(m_leftImageView);
    m_rightContainer = new FlippedView(ui::Rect(340, 20, kWidth - 360, kHeight - 40));
    m_view->addSubview(m_rightContainer);

    m_instructionContainer = new FlippedView(m_rightContainer->bounds());
    m_instructionBackgroundView = new ZTDiskAccessBackgroundView(m_instructionContainer->bounds());
    m_instructionContainer->addSubview(m_instructionBackgroundView);
    m_titleLabel = ui::TextField::wrappingLabelWithString(QString());
    m_instructionContainer->addSubview(m_titleLabel);
    m_linkImageButton = new HoverImageLinkButton();
    m_linkImageButton->setTitle(QStringLiteral("?"));
    // The button actions capture the raw `this`, which is one reason the tab cannot be copied.
    m_linkImageButton->setAction([this](QObject*) { imageLinkPressed(); });
    m_instructionContainer->addSubview(m_linkImageButton);
    m_descriptionLabel = ui::TextField::wrappingLabelWithString(QString());
    m_instructionContainer->addSubview(m_descriptionLabel);
    m_firstStepTextView = new ZTDecorativeTextViewContainer(ui::Rect(0, 0, 300, 40));
    // The view is made in code, not loaded from a nib, so its nib set-up is called by hand.
    m_firstStepTextView->awakeFromNib();
    m_firstStepTextView->setTextSelectionEnabled(false);
    m_instructionContainer->addSubview(m_firstStepTextView);
    m_otherStepsTextView = new ZTDecorativeTextViewContainer(ui::Rect(0, 0, 300, 40));
    m_otherStepsTextView->awakeFromNib();
    m_otherStepsTextView->setTextSelectionEnabled(false);
    m_instructionContainer->addSubview(m_otherStepsTextView);
    m_grantAccessButton = new HoverCustomButton(ui::Rect(0, 0, 230, 32));
    m_grantAccessButton->setAction([this](QObject*) { grantAccessButtonPressed(); });
    m_instructionContainer->addSubview(m_grantAccessButton);
    m_draggableLogoView = new ZTJumpingDraggableLogoView(ui::Rect(0, 0, 48, 48));
    m_draggableLogoView->configure(platform::Bundle::main());
    m_instructionContainer->addSubview(m_draggableLogoView);
    m_dragIconLabel = ui::TextField::wrappingLabelWithString(QString());
    m_instructionContainer->addSubview(m_dragIconLabel);
    m_rightContainer->addSubview(m_instructionContainer);

    m_accessGrantedContainer = new FlippedView(m_rightContainer->bounds());
    m_accessGrantedTitle = ui::TextField::wrappingLabelWithString(QString());
    m_accessGrantedContainer->addSubview(m_accessGrantedTitle);
    m_accessGrantedDescriptionLabel = ui::TextField::wrappingLabelWithString(QString());
    m_accessGrantedContainer->addSubview(m_accessGrantedDescriptionLabel);
    m_readDetailsLinkBtn = new ZTCustomLinkButton();
    m_readDetailsLinkBtn->setAction([this](QObject*) { linkPressed(); });
    m_accessGrantedContainer->addSubview(m_readDetailsLinkBtn);
    m_rightContainer->addSubview(m_accessGrantedContainer);
    // Until the first answer arrives the steps show, in line with m_instructionTextBottomActive
    // starting as true.
    m_accessGrantedContainer->setHidden(true);

    m_rightContainer->setIdentifier(QStringLiteral("diskAccessTab.right.container"));
    m_instructionContainer->setIdentifier(QStringLiteral("diskAccessTab.instruction.container"));
    m_titleLabel->setIdentifier(QStringLiteral("diskAccessTab.title.field"));
    m_linkImageButton->setIdentifier(QStringLiteral("diskAccessTab.link.button"));
    m_descriptionLabel->setIdentifier(QStringLiteral("diskAccessTab.description.field"));
    m_firstStepTextView->setIdentifier(QStringLiteral("diskAccessTab.firstStep.textView"));
    m_otherStepsTextView->setIdentifier(QStringLiteral("diskAccessTab.otherSteps.textView"));
    m_grantAccessButton->setIdentifier(QStringLiteral("diskAccessTab.grantAccess.button"));
    m_draggableLogoView->setIdentifier(QStringLiteral("diskAccessTab.draggableLogo.image"));
    m_dragIconLabel->setIdentifier(QStringLiteral("diskAccessTab.dragIcon.field"));
    m_leftImageView->setIdentifier(QStringLiteral("diskAccessTab.left.image"));
    m_instructionBackgroundView->setIdentifier(QStringLiteral("diskAccessTab.instructionBackground.view"));
    m_accessGrantedTitle->setIdentifier(QStringLiteral("diskAccessTab.accessGrantedTitle.field"));
    m_accessGrantedContainer->setIdentifier(QStringLiteral("diskAccessTab.accessGranted.container"));
    m_accessGrantedDescriptionLabel->setIdentifier(QStringLiteral("diskAccessTab.accessGrantedDescription.field"));
    m_readDetailsLinkBtn->setIdentifier(QStringLiteral("diskAccessTab.readDetails.button"));
}

// Passing nullopt leaves the views with their current texts and pictures, and later answers are
// ignored until a new configurator comes.
void ZTDiskAccessTabVC::setConfigurator(std::optional<Configurator> configurator)
{
    m_configurator = std::move(configurator);
    applyConfigurator();
}

// Writes all styles and texts before the closing refreshNow, because the layout that it leads to
// measures the labels. m_view is tested because a parent may already have deleted it.
void ZTDiskAccessTabVC::applyConfigurator()
{
    if (!m_configurator || !m_view)
        return;
    const Configurator& c = *m_configurator;
    using L = ZTDiskAccessInstructionPopupLocalizable;
    m_titleLabel->setAttributedStringValue(Parts::styled(c.titleLabelStyle, L::grantFullDiskAccess()));
    m_linkImageButton->set(c.hoverImageLinkButtonImageSet);
    m_linkImageButton->setUrl(c.linkUrl);
    m_linkImageButton->setToolTip(L::helpButtonTooltip());
    m_descriptionLabel->setAttributedStringValue(Parts::styled(c.descriptionLabelStyle, c.descriptionString));
    Parts::showDecoratedText(*m_firstStepTextView, c.firstStepInstructionTextStyle,
        DiskAccessStrings::stepPrefix(1) + L::systemSettingsPathInstruction());
    Parts::showDecoratedText(*m_otherStepsTextView, c.otherStepsInstructionTextStyle,
        DiskAccessStrings::stepPrefix(2) + L::dragAppIconToFullDiskAccess());
    m_dragIconLabel->setAttributedStringValue(Parts::styled(c.dragIconLabelStyle, L::dragIconToFullDiskAccess()));
    m_instructionBackgroundView->setBackgroundImage(c.leftBackgroundImage);
    // The setter just stores the picture, so the redraw has to be asked for.
    m_instructionBackgroundView->setNeedsDisplay();
    m_grantAccessButton->set(c.grantAccessButtonImageSet);
    if (c.grantAccessButtonStyle)
        m_grantAccessButton->apply(*c.grantAccessButtonStyle);
    m_grantAccessButton->setTitle(L::openSystemSettings());
    m_accessGrantedTitle->setAttributedStringValue(Parts::styled(
        c.accessGrantedTitleStyle, ZTDiskAccessLocalizable::fullDiskAccessGrantedTitleWithAppName(applicationName())));
    m_accessGrantedDescriptionLabel->setAttributedStringValue(
        Parts::styled(c.accessGrantedDescriptionStyle, c.accessGrantedDescriptionString));
    Parts::styleLinkButton(*m_readDetailsLinkBtn, c.linkStyle, std::nullopt, c.linkUrl);
    // The title comes after the styling, because a link button's style takes effect when a title
    // is set.
    m_readDetailsLinkBtn->setLinkTitle(ZTDiskAccessLocalizable::linkTitleReadDetailedInstruction());
    // The layer is asked for first, then tested, as the corner radius needs one.
    m_instructionBackgroundView->setWantsLayer(true);
    if (ui::Layer* layer = m_instructionBackgroundView->layer())
        layer->setCornerRadius(c.backgroundImageCornerRadius);
    if (c.edgeInsets)
        m_insets = *c.edgeInsets;
    refreshNow();
}

// Asks for the access state on the calling thread, under the limit meant for the main thread
// rather than the one for ticks, and shows the answer before returning.
void ZTDiskAccessTabVC::refreshNow()
{
    if (!m_configurator || !m_view)
        return;
    updateAccessState(m_check->hasAccess(DiskAccessCheck::kMainThreadLimit));
}

// Runs on each tick, changed answer or not, so getScreenshotImage is called about twice a second
// while the tab is on screen and should be cheap.
void ZTDiskAccessTabVC::updateAccessState(bool granted)
{
    if (!m_configurator || !m_view)
        return;
    const Configurator& c = *m_configurator;
    m_instructionTextBottomActive = !granted;
    std::optional<ui::Image> image;
    if (c.getScreenshotImage)
        image = c.getScreenshotImage(true, granted);
    // With no picture for this state, the old picture and its size stay.
    if (image) {
        m_leftImageView->setImage(*image);
        // A height from the configurator wins. With leftPanelHeight 300 and no access, the height
        // is 300 at priority 999; with it unset and a picture 180 high, it is 180 at priority 400.
        const std::optional<double> height = granted ? c.leftPanelGrantedHeight : c.leftPanelHeight;
        if (height) {
            m_leftViewHeightPriority = 999;
            m_leftViewHeight = *height;
        } else {
            m_leftViewHeightPriority = 400;
            m_leftViewHeight = image->size().height;
        }
        if (const std::optional<double> width = granted ? c.leftPanelGrantedWidth : c.leftPanelWidth)
            m_leftViewWidth = *width;
    }
    // The two flags are opposites, so one face shows at a time and a withdrawn grant brings the
    // steps back.
    m_instructionContainer->setHidden(granted);
    m_accessGrantedContainer->setHidden(!granted);
    relayout();
}

// Places both faces, hidden or not, so a switch needs no layout of its own. With the default
// insets of 20 and a left width of 300, the right side starts at 344 and is 356 wide, which leaves
// w = 324 inside the padding.
void ZTDiskAccessTabVC::relayout()
{
    const ui::EdgeInsets& e = m_insets;
    // The picture's height is capped to what the insets leave, 360 with the defaults.
    m_leftImageView->setFrame(
        ui::Rect(e.left, e.top, m_leftViewWidth, std::min(m_leftViewHeight, kHeight - e.top - e.bottom)));
    const double rightX = e.left + m_leftViewWidth + 24;
    const double rightWidth = kWidth - rightX - e.right;
    m_rightContainer->setFrame(ui::Rect(rightX, e.top, rightWidth, kHeight - e.top - e.bottom));
    m_instructionContainer->setFrame(m_rightContainer->bounds());
    m_accessGrantedContainer->setFrame(m_rightContainer->bounds());
    m_instructionBackgroundView->setFrame(m_instructionContainer->bounds());
    const double pad = 16, w = rightWidth - 2 * pad;
    double y = pad;
    // The title gives up 28 at its right: 20 for the help button and a gap of 8.
    const double th = wrappedLabelHeight(m_titleLabel, w - 28);
    m_titleLabel->setFrame(ui::Rect(pad, y, w - 28, th));
    m_linkImageButton->setFrame(ui::Rect(pad + w - 20, y, 20, 20));
    y += th + 6;
    const double dh = wrappedLabelHeight(m_descriptionLabel, w);
    m_descriptionLabel->setFrame(ui::Rect(pad, y, w, dh));
    y += dh + 12;
    // The height of a step depends on how its text wraps at w, so each is measured before the next
    // is placed.
    for (ZTDecorativeTextViewContainer* step : {m_firstStepTextView.data(), m_otherStepsTextView.data()}) {
        const double h = step->fittingSize(w).height;
        step->setFrame(ui::Rect(pad, y, w, h));
        y += h + 10;
    }
    // The button starts 4 down and is 32 high, so the step of 48 leaves 12 above the logo.
    m_grantAccessButton->setFrame(ui::Rect(pad, y + 4, std::min(240.0, w), 32));
    y += 48;
    m_draggableLogoView->setFrame(ui::Rect(pad, y, 48, 48));
    const double ch = wrappedLabelHeight(m_dragIconLabel, w - 60);
    // The label is centred on the 48-high logo: a label 20 high starts 14 below the logo's top.
    m_dragIconLabel->setFrame(ui::Rect(pad + 60, y + (48 - ch) / 2, w - 60, ch));

    // The granted face has its own running y, because it fills the same area from the top.
    double gy = pad;
    const double gth = wrappedLabelHeight(m_accessGrantedTitle, w);
    m_accessGrantedTitle->setFrame(ui::Rect(pad, gy, w, gth));
    gy += gth + 10;
    const double gdh = wrappedLabelHeight(m_accessGrantedDescriptionLabel, w);
    m_accessGrantedDescriptionLabel->setFrame(ui::Rect(pad, gy, w, gdh));
    gy += gdh + 12;
    m_readDetailsLinkBtn->setFrame(ui::Rect(pad, gy, std::min(220.0, w), 18));
}

void ZTDiskAccessTabVC::viewDidAppear()
{
    if (m_timer)
        m_timer->start();
}

// Besides ending the checks, this stops the logo's jumping, which would otherwise go on out of
// sight.
void ZTDiskAccessTabVC::viewDidDisappear()
{
    if (m_timer)
        m_timer->stop();
    if (m_draggableLogoView)
        m_draggableLogoView->setAnimating(false);
}

bool ZTDiskAccessTabVC::isChecking() const
{
    return m_timer && m_timer->isRunning();
}

// Opens the settings through the configurator's action, if there is one, then makes the logo jump
// to show what to drag. A second press during the jumping does not start it again.
void ZTDiskAccessTabVC::grantAccessButtonPressed()
{
    if (m_configurator && m_configurator->openDiskAccessAction)
        m_configurator->openDiskAccessAction();
    if (!m_draggableLogoView->isAnimating())
        m_draggableLogoView->startJumping();
}

// Uses the URL stored on the button by applyConfigurator, as imageLinkPressed does for the "?"
// button.
void ZTDiskAccessTabVC::linkPressed()
{
    Parts::openLink(m_readDetailsLinkBtn->url());
}

void ZTDiskAccessTabVC::imageLinkPressed()
{
    Parts::openLink(m_linkImageButton->url());
}
