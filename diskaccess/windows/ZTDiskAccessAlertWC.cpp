/*
 * Builds the alert's window in code, fills it from the configurator and turns clicks and the
 * poll's result into actions for one delegate. The constructor creates all views once, and each
 * new configurator restyles those same views. This class neither shows nor closes its window: it
 * reports, and whoever is the delegate acts on that. The poll is started from outside through
 * diskAccessTimer(), while the handlers that report a close stop it here before they report.
 */
#include "diskaccess/windows/ZTDiskAccessAlertWC.h"

#include "controls/colors/ZTCocoaPackageBundle.h"
#include "controls/views/ColoredView.h"
#include "diskaccess/poll/ZTDiskAccessTimer.h"
#include "diskaccess/strings/ZTDiskAccessAlertLocalizable.h"
#include "diskaccess/views/FlippedView.h"
#include "foundation/text/AttributedStringGenerator.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/text/Font.h"
#include "windows/text/ZTUnsmoothableTextViewContainer.h"

using namespace controls;
using namespace windows;

namespace diskaccess {

namespace {
constexpr double kWidth = 600;
// Left edge shared by the title, the message and the left button. The picture ends at 28 + 64 =
// 92, which leaves 20 points between them.
constexpr double kTextX = 112;
} // namespace

// Makes its own poll and hands it to the other constructor, so both ways of creating the alert run
// the same build().
ZTDiskAccessAlertWC::ZTDiskAccessAlertWC() : ZTDiskAccessAlertWC(std::make_unique<ZTDiskAccessTimer>()) {}

ZTDiskAccessAlertWC::ZTDiskAccessAlertWC(std::unique_ptr<ZTDiskAccessTimer> poll) : m_timer(std::move(poll))
{
    build();
}

// The poll holds this object as its delegate, so it is stopped and destroyed before the window.
// Deleting the window is harmless if it has already gone, since the QPointer is then null.
ZTDiskAccessAlertWC::~ZTDiskAccessAlertWC()
{
    m_timer->stop();
    m_timer.reset();
    delete m_window.data();
}

void ZTDiskAccessAlertWC::build()
{
    m_window = new ui::Window(ui::Rect(0, 0, kWidth, 230), ui::WindowStyleMaskBorderless);
    m_window->setOpaque(true);
    // The window itself is clear; the visible colour, border and rounded corners come from the
    // background view. A filled window would show behind those corners.
    m_window->setBackgroundColor(ui::Color::fromRGBA(0, 0, 0, 0));
    m_window->setTitlebarAppearsTransparent(true);
    auto* content = new FlippedView(ui::Rect(0, 0, kWidth, 230));
    m_window->setContentView(content);

    // Added first so that it lies beneath every other view, and it resizes with the content view.
    m_backgroundView = new ColoredView(content->bounds());
    m_backgroundView->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    m_backgroundView->setWantsLayer(true);
    if (m_backgroundView->layer())
        m_backgroundView->layer()->setMasksToBounds(true);
    content->addSubview(m_backgroundView);

    m_closeBtn = new HoverCustomButton(ui::Rect(12, 12, 14, 14));
    m_closeBtn->setWithImage(ZTCocoaPackageBundle::image(QStringLiteral("window_btn_red")),
        ZTCocoaPackageBundle::image(QStringLiteral("window_btn_red_select")),
        ZTCocoaPackageBundle::image(QStringLiteral("window_btn_red")));
    m_closeBtn->setAction([this](QObject*) { onCloseBtnPressed(); });
    content->addSubview(m_closeBtn);

    m_alertImageView = new ui::ImageView(ui::Rect(28, 32, 64, 64));
    m_alertImageView->setImageScaling(ui::ImageScaling::ProportionallyUpOrDown);
    content->addSubview(m_alertImageView);
    // The width is 600 - 112 - 24 = 464, which leaves a 24-point margin on the right.
    m_alertTitle = ui::TextField::wrappingLabelWithString(QString());
    m_alertTitle->setFrame(ui::Rect(kTextX, 30, kWidth - kTextX - 24, 26));
    content->addSubview(m_alertTitle);
    m_messageTextView = new ZTUnsmoothableTextViewContainer(ui::Rect(kTextX, 62, kWidth - kTextX - 24, 80));
    m_messageTextView->awakeFromNib();
    content->addSubview(m_messageTextView);

    m_showNotificationsButton = new HoverCustomButton(ui::Rect(kTextX, 176, 200, 30));
    m_showNotificationsButton->setAction([this](QObject*) { showNotificationsButtonPressed(); });
    content->addSubview(m_showNotificationsButton);
    // Placed from the right edge: x = 600 - 24 - 240 = 336. The left button ends at 112 + 200 =
    // 312, so the gap between the two is 24.
    m_grantAccessButton = new HoverCustomButton(ui::Rect(kWidth - 24 - 240, 176, 240, 30));
    m_grantAccessButton->setAction([this](QObject*) { grantAccessButtonPressed(); });
    content->addSubview(m_grantAccessButton);

    applyConfigurator();
    m_messageTextView->setTextSelectionEnabled(false);
    // The delegates are connected once the views exist, so a callback finds them all in place.
    m_timer->setDelegate(this);
    m_messageTextView->setDelegate(this);

    m_backgroundView->setIdentifier(QStringLiteral("diskAccessAlert.background.view"));
    m_alertImageView->setIdentifier(QStringLiteral("diskAccessAlert.alert.image"));
    m_alertTitle->setIdentifier(QStringLiteral("diskAccessAlert.title.field"));
    m_messageTextView->setIdentifier(QStringLiteral("diskAccessAlert.message.textView"));
    m_grantAccessButton->setIdentifier(QStringLiteral("diskAccessAlert.grantAccess.button"));
    m_showNotificationsButton->setIdentifier(QStringLiteral("diskAccessAlert.showNotifications.button"));
    m_closeBtn->setIdentifier(QStringLiteral("diskAccessAlert.close.button"));
}

void ZTDiskAccessAlertWC::setConfigurator(std::optional<Configurator> configurator)
{
    m_configurator = std::move(configurator);
    applyConfigurator();
}

// Does nothing without a configurator, so clearing it leaves the last look on screen. Button
// titles and the alert title come from the localized strings; the message is the host's own text.
void ZTDiskAccessAlertWC::applyConfigurator()
{
    if (!m_configurator || !m_window)
        return;
    const Configurator& c = *m_configurator;
    m_showNotificationsButton->setTitle(ZTDiskAccessAlertLocalizable::proceedWithNotificationsButtonTitle());
    m_grantAccessButton->setTitle(ZTDiskAccessAlertLocalizable::openSettingsToGrantAccessButtonTitle());
    if (c.grantAccessButtonStyle)
        m_grantAccessButton->apply(*c.grantAccessButtonStyle);
    m_showNotificationsButton->setStateModifiers(
        c.normalShowNotificationsButtonStyle, c.hoverShowNotificationsButtonStyle, nullptr);
    const QString title = ZTDiskAccessAlertLocalizable::fullDiskAccessNotProvidedAlertTitle();
    // Without a style the title is set as plain attributed text; the message below is handled the
    // same way.
    m_alertTitle->setAttributedStringValue(
        c.titleLabelStyle ? c.titleLabelStyle->convertString(title) : ui::AttributedString(title));
    m_messageTextView->setText(
        c.messageTextStyle ? c.messageTextStyle->convertString(c.message) : ui::AttributedString(c.message));
    m_window->contentView()->setWantsLayer(true);
    if (ui::Layer* layer = m_window->contentView()->layer())
        layer->setCornerRadius(c.windowCornerRadius);
    m_grantAccessButton->set(c.grantAccessButtonImageSet);
    m_messageTextView->setLinkTextAttributes(c.linkTextAttributes);
    m_backgroundView->setBackgroundColor(c.backgroundColor);
    m_backgroundView->setCornerRadius(c.windowCornerRadius);
    m_backgroundView->setBorderWidth(c.mainBorderWidth);
    m_backgroundView->setBorderColor(c.mainBorderColor);
    // No picture in the configurator sets an empty image, which also removes one left by an
    // earlier configurator.
    m_alertImageView->setImage(c.alertImage.value_or(ui::Image()));
    m_textContainerWidth = kTextContainerWidth;
    // Measured after the text has been set, since the height depends on it. The width stays at
    // 461, so the text runs from x = 112 to 573 and only the height follows the message.
    const double height = m_messageTextView->fittingSize(m_textContainerWidth).height;
    m_messageTextView->setFrame(ui::Rect(kTextX, 62, m_textContainerWidth, height));
}

// Every action leaves through here. With no delegate it is dropped, so the window then stays as it
// is.
void ZTDiskAccessAlertWC::report(const ZTDiskAccessAlertAction& action)
{
    if (m_delegate)
        m_delegate->diskAccessAlertWC(action);
}

// The poll is stopped before reporting, so access is not announced again while the delegate closes
// the alert.
void ZTDiskAccessAlertWC::diskAccessTimerDidDetectAccess()
{
    m_timer->stop();
    report(ZTDiskAccessAlertAction::close(ZTDiskAccessAlertCloseReason::accessReceived));
}

void ZTDiskAccessAlertWC::onCloseBtnPressed()
{
    m_timer->stop();
    report(ZTDiskAccessAlertAction::close(ZTDiskAccessAlertCloseReason::closeBtnClicked));
}

// Going on with notifications only is a close with its own reason, not a separate kind of action.
void ZTDiskAccessAlertWC::showNotificationsButtonPressed()
{
    m_timer->stop();
    report(ZTDiskAccessAlertAction::close(ZTDiskAccessAlertCloseReason::closeLabelClicked));
}

// The host's action runs first and the report follows, even when no action is set. The poll is not
// stopped here; that falls to the delegate, and the presenter does so when it closes the alert for
// openSettings.
void ZTDiskAccessAlertWC::grantAccessButtonPressed()
{
    if (m_configurator && m_configurator->openDiskAccessAction)
        m_configurator->openDiskAccessAction();
    report(ZTDiskAccessAlertAction::openSettings());
}

bool ZTDiskAccessAlertWC::onZTTextViewContainerClickedOnLink(ZTTextViewContainer& container, const QUrl& link)
{
    // The container is compared by address, so only links in this alert's own message count, and
    // an invalid URL reports nothing.
    if (&container == m_messageTextView.data() && link.isValid())
        report(ZTDiskAccessAlertAction::readMore());
    // False leaves the link to be opened in the usual way; the report only tells the host about
    // the click.
    return false;
}

} // namespace diskaccess
