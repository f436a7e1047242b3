/*
 * Shows a window that asks for full disk access, with the app's logo to drag, a description and a
 * read-more link, either as a sheet or centred over its parent. The constructor builds the views,
 * setConfigurator styles and wires them, and showWindow puts the window up. There is no polling:
 * each time the application becomes active the access is checked again, and the window closes
 * itself once it is there.
 */
#include "diskaccess/windows/ZTFullDiskAccessWC.h"

#include "controls/windows/SheetPresenter.h"
#include "diskaccess/poll/DiskAccessCheck.h"
#include "diskaccess/strings/FullDiskAccessWindowLocalizable.h"
#include "diskaccess/views/FlippedView.h"
#include "diskaccess/views/ViewPlacement.h"
#include "diskaccess/views/ZTJumpingDraggableLogoView.h"
#include "diskaccess/windows/RaiseWindowControls.h"
#include "foundation/text/AttributedStringGenerator.h"
#include "platform/core/NotificationCenter.h"
#include "platform/desktop/Workspace.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/layers/KeyframeAnimation.h"
#include "platform/ui/layers/Layer.h"

#include <QFileInfo>

#include <limits>

using namespace controls;
using namespace windows;

namespace diskaccess {

namespace {
constexpr double kWidth = 520;
constexpr double kHeight = 300;

// Without a style the text is used as it is, so a host may leave the title or general style empty
// and still get readable text.
ui::AttributedString convert(const ZTFullDiskAccessWC::Generator& style, const QString& text)
{
    return style ? style->convertString(text) : ui::AttributedString(text);
}
} // namespace

ZTFullDiskAccessWC::ZTFullDiskAccessWC(bool showAsSheet, bool isMovable)
    : m_showAsSheet(showAsSheet), m_isMovable(isMovable), m_check(DiskAccessCheck::shared())
{
    // The handler captures this, so the token is kept and has to be removed before the object
    // goes. It is registered for the whole life of the object, not just while the window shows.
    m_activeToken
        = platform::NotificationCenter::defaultCenter().addObserver(this, ui::ApplicationDidBecomeActiveNotification,
            nullptr, [this](const platform::Notification&) { didBecomeActive(); });
    build();
}

ZTFullDiskAccessWC::~ZTFullDiskAccessWC()
{
    // Unsubscribing comes first, so an activation can't reach an object whose window is already
    // deleted.
    platform::NotificationCenter::defaultCenter().removeObserver(m_activeToken);
    delete m_window.data();
}

QString ZTFullDiskAccessWC::appName(const platform::Bundle& bundle)
{
    // A name that is missing, not a string or empty falls through to the bundle's file name.
    const QVariant name = bundle.objectForInfoDictionaryKey(QStringLiteral("CFBundleName"));
    if (name.typeId() == QMetaType::QString && !name.toString().isEmpty())
        return name.toString();
    // completeBaseName cuts only the last suffix: "Tool 2.1.app" gives "Tool 2.1", where baseName
    // would stop at the first dot and give "Tool 2".
    return QFileInfo(bundle.bundlePath()).completeBaseName();
}

void ZTFullDiskAccessWC::build()
{
    m_window = new WindowWithCustomControls(ui::Rect(0, 0, kWidth, kHeight), ui::WindowStyleMaskClosable);
    auto* content = new FlippedView(ui::Rect(0, 0, kWidth, kHeight));
    m_window->setContentView(content);
    // Added first so that it lies under the labels, logo and text. applyConfigurator later places
    // the host's background view in it.
    m_mainViewContainer = new FlippedView(content->bounds());
    content->addSubview(m_mainViewContainer);
    m_titleLabel = ui::TextField::labelWithString(QString());
    m_titleLabel->setAlignment(ui::TextAlignment::Center);
    m_titleLabel->setFrame(ui::Rect(40, 28, kWidth - 80, 28));
    content->addSubview(m_titleLabel);
    m_subtitleLabel = ui::TextField::wrappingLabelWithString(FullDiskAccessWindowLocalizable::windowSubtitle());
    m_subtitleLabel->setAlignment(ui::TextAlignment::Center);
    m_subtitleLabel->setFrame(ui::Rect(40, 60, kWidth - 80, 20));
    content->addSubview(m_subtitleLabel);
    m_logoContainer = new ColoredView(ui::Rect(36, 110, 112, 112));
    content->addSubview(m_logoContainer);
    // The logo is centred in its container: (112 - 72) / 2 = 20 on each side.
    m_logoImageView = new ZTDraggableLogoView(ui::Rect(20, 20, 72, 72));
    m_logoContainer->addSubview(m_logoImageView);
    // The text starts 24 past the logo container, 36 + 112 + 24 = 172, and keeps the same margin
    // of 36 on the right, which leaves 520 - 172 - 36 = 312.
    m_textView = new ZTTextViewContainer(ui::Rect(172, 110, kWidth - 172 - 36, 112));
    m_textView->awakeFromNib();
    content->addSubview(m_textView);
    m_readMoreButton = ui::Button::buttonWithTitle(
        FullDiskAccessWindowLocalizable::readMoreBtnTitle(), [this](QObject*) { readMorePressed(); });
    m_readMoreButton->setBordered(false);
    m_readMoreButton->setAlignment(ui::TextAlignment::Left);
    m_readMoreButton->setFrame(ui::Rect(172, 240, 160, 22));
    content->addSubview(m_readMoreButton);
    raiseWindowControls(m_window);

    m_titleLabel->setIdentifier(QStringLiteral("fullDiskAccess.title.field"));
    m_subtitleLabel->setIdentifier(QStringLiteral("fullDiskAccess.subtitle.field"));
    m_readMoreButton->setIdentifier(QStringLiteral("fullDiskAccess.readMore.button"));
    m_logoImageView->setIdentifier(QStringLiteral("fullDiskAccess.logo.image"));
    m_textView->setIdentifier(QStringLiteral("fullDiskAccess.description.textView"));
    m_logoContainer->setIdentifier(QStringLiteral("fullDiskAccess.logo.container"));
    m_mainViewContainer->setIdentifier(QStringLiteral("fullDiskAccess.mainView.container"));
}

void ZTFullDiskAccessWC::setConfigurator(std::optional<Configurator> configurator)
{
    m_configurator = std::move(configurator);
    applyConfigurator();
}

// Styles the views and also connects the logo listener and the close button, so a window shown
// without a configurator has neither. An empty configurator changes nothing on screen.
void ZTFullDiskAccessWC::applyConfigurator()
{
    if (!m_configurator || !m_window)
        return;
    const Configurator& c = *m_configurator;
    m_logoImageView->setListener(this);
    m_logoImageView->configure(c.bundle);
    // The window.
    m_window->setMovableByWindowBackground(m_isMovable);
    m_window->setBackgroundColor(ui::Color::fromRGBA(0, 0, 0, 0));
    m_window->setOpaque(true);
    m_window->setTitlebarAppearsTransparent(true);
    m_window->contentView()->setWantsLayer(true);
    if (ui::Layer* layer = m_window->contentView()->layer())
        layer->setCornerRadius(c.windowCornerRadius);
    m_window->setLevel(c.windowLevel);
    // The close button and Escape, character 27, go through closeWindow, because a sheet has to be
    // ended by SheetPresenter and not just closed.
    m_window->setTarget(WindowButton::Close, this, [this](QObject*) { closeWindow(); });
    m_window->setKeyEquivalent(WindowButton::Close, QString(QChar(27)));
    m_window->setControlsTop(c.windowControlsTop);
    m_window->setControlsLeading(c.windowControlsLeading);
    placeView(m_backgroundView, c.backgroundView, m_mainViewContainer);

    m_titleLabel->setAttributedStringValue(convert(c.titleStyle, FullDiskAccessWindowLocalizable::windowTitle()));
    m_subtitleLabel->setHidden(!c.showSubtitle);
    // With no style the plain subtitle from build stays. The read-more title further down is
    // treated the same way.
    if (c.subtitleStyle)
        m_subtitleLabel->setAttributedStringValue(
            c.subtitleStyle->convertString(FullDiskAccessWindowLocalizable::windowSubtitle()));
    m_textView->setLinkTextAttributes(c.linkTextAttributes);
    // The description names the app, so it is made from the configured bundle here and not in
    // build.
    m_textView->setText(convert(
        c.generalTextStyle, FullDiskAccessWindowLocalizable::windowDescriptionNewWithAppName(appName(c.bundle))));
    m_readMoreButton->setHidden(!c.showLinkButton);
    if (c.linkStyle)
        m_readMoreButton->setAttributedTitle(
            c.linkStyle->convertString(FullDiskAccessWindowLocalizable::readMoreBtnTitle()));
    m_logoContainer->setBackgroundColor(c.logoContainerConfig.backgroundColor);
    m_logoContainer->setCornerRadius(c.logoContainerConfig.cornerRadius);
    m_logoContainer->setBorderColor(c.logoContainerConfig.borderColor);
    m_logoContainer->setBorderWidth(c.logoContainerConfig.borderWidth);
    m_logoImageView->setWantsLayer(true);
    if (ui::Layer* layer = m_logoImageView->layer()) {
        // White 0 at alpha 0.12 is a faint black. With the layer's opacity at 1, that alpha alone
        // sets how strong the shadow is.
        layer->setShadowColor(ui::Color::fromWhite(0, 0.12));
        layer->setShadowRadius(9);
        layer->setShadowOpacity(1);
    }
}

// Puts the bounce straight on the layer of a plain draggable logo. Key path, keyframes and
// duration come from ZTJumpingDraggableLogoView, so a change there shows in both windows.
void ZTFullDiskAccessWC::startLogoBounce()
{
    ui::KeyframeAnimation bounce;
    bounce.setKeyPath(ZTJumpingDraggableLogoView::kBounceKey);
    QVariantList values;
    for (double v : ZTJumpingDraggableLogoView::bounceKeyframes())
        values << v;
    bounce.setValues(values);
    bounce.setDuration(ZTJumpingDraggableLogoView::kBounceDuration);
    // Infinite repeats keep the logo moving without a timer or a restart.
    bounce.setRepeatCount(std::numeric_limits<double>::infinity());
    // The layer is requested before it is fetched; if there still is none, the logo simply stays
    // at rest.
    m_logoImageView->setWantsLayer(true);
    if (ui::Layer* layer = m_logoImageView->layer())
        layer->addAnimation(bounce, ZTJumpingDraggableLogoView::kBounceKey);
}

void ZTFullDiskAccessWC::showWindow(ui::Window* parent, std::function<void()> completion)
{
    // Nothing can be shown without a window or a parent, but the completion still runs, so a
    // caller waiting for it isn't left hanging.
    if (!m_window || !parent) {
        if (completion)
            completion();
        return;
    }
    // The flag keeps a second call from adding the animation again while the first is running.
    if (!m_isAnimating) {
        startLogoBounce();
        m_isAnimating = true;
    }
    if (m_showAsSheet) {
        // As a sheet, the completion is handed to SheetPresenter. In the free-standing paths below
        // it runs right after the window is ordered front, without waiting for it to close.
        SheetPresenter::beginSheet(parent, m_window, std::move(completion));
        return;
    }
    // A window that is already up only comes to the front. It isn't centred again, so it stays
    // where the user may have moved it.
    if (m_window->isVisible()) {
        m_window->makeKeyAndOrderFront();
        if (completion)
            completion();
        return;
    }
    const ui::Rect p = parent->frame();
    const ui::Rect w = m_window->frame();
    // Centres on the parent: for a parent at (100, 100) sized 1000 by 800 and a window of 520 by
    // 300, the origin is (100 + 240, 100 + 250) = (340, 350). A window larger than its parent
    // sticks out evenly on both sides.
    m_window->setFrameOrigin(
        ui::Point(p.origin.x + (p.size.width - w.size.width) / 2, p.origin.y + (p.size.height - w.size.height) / 2));
    m_window->makeKeyAndOrderFront();
    if (completion)
        completion();
}

void ZTFullDiskAccessWC::closeWindow()
{
    if (!m_window)
        return;
    // Must follow the same flag as showWindow, so that a window begun as a sheet is also ended as
    // one.
    if (m_showAsSheet)
        SheetPresenter::endSheet(m_window);
    else
        m_window->close();
}

void ZTFullDiskAccessWC::didBecomeActive()
{
    // Typically runs when the user comes back from the system settings. The handler passes the
    // check's main-thread limit, and without access the window stays for the next activation.
    if (m_check && m_check->hasAccess(DiskAccessCheck::kMainThreadLimit))
        closeWindow();
}

void ZTFullDiskAccessWC::readMorePressed()
{
    // Without a configured link the press does nothing.
    if (m_configurator && m_configurator->linkToOpen)
        platform::Workspace::shared().openURL(*m_configurator->linkToOpen);
}

} // namespace diskaccess
