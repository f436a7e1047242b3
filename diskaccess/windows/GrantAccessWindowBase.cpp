/*
 * Builds the window shell in the constructor and styles it later, when a configurator arrives.
 * Panels go into the content container below the title strip, while the host's background view
 * goes into a container beneath it. Showing is left to the host's present action, and every way of
 * closing here ends in closeWindow(), which ends the sheet. The views are held by QPointer, so a
 * window destroyed elsewhere reads as null, and the code that runs after construction tests for
 * that.
 */
#include "diskaccess/windows/GrantAccessWindowBase.h"

#include "controls/windows/SheetPresenter.h"
#include "diskaccess/poll/DiskAccessCheck.h"
#include "diskaccess/views/FlippedView.h"
#include "diskaccess/views/ViewPlacement.h"
#include "diskaccess/windows/RaiseWindowControls.h"
#include "foundation/text/AttributedStringGenerator.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/layers/Layer.h"

using namespace controls;

namespace diskaccess {

namespace {
constexpr double kTitleHeight = 44;
}

GrantAccessWindowBase::GrantAccessWindowBase(const QString& prefix, ui::Size size) : m_check(DiskAccessCheck::shared())
{
    // The size passed in is the panel's alone; the title strip is added on top. A 500 x 300 panel
    // gives a 500 x 344 window with the panel at y = 44.
    const ui::Size full(size.width, size.height + kTitleHeight);
    m_window = new WindowWithCustomControls(ui::Rect(ui::Point(), full), ui::WindowStyleMaskClosable);
    m_window->setMovableByWindowBackground(false);
    auto* content = new FlippedView(ui::Rect(ui::Point(), full));
    m_window->setContentView(content);
    // Insertion order is stacking order: this 20-point strip at the bottom lies under the coloured
    // background, then come the background container, the title and the panel container.
    m_cornersFixer = new ColoredView(ui::Rect(0, full.height - 20, full.width, 20));
    content->addSubview(m_cornersFixer);
    m_windowBGColoredView = new ColoredView(content->bounds());
    content->addSubview(m_windowBGColoredView);
    m_backgroundViewContainer = new FlippedView(content->bounds());
    content->addSubview(m_backgroundViewContainer);
    m_title = ui::TextField::labelWithString(QString());
    m_title->setAlignment(ui::TextAlignment::Center);
    m_title->setFrame(ui::Rect(60, 14, full.width - 120, 22));
    content->addSubview(m_title);
    m_contentContainer = new FlippedView(ui::Rect(0, kTitleHeight, size.width, size.height));
    content->addSubview(m_contentContainer);
    // Comes after the last addSubview above, otherwise the containers would cover the window's
    // buttons.
    raiseWindowControls(m_window);

    // The callback captures this, so the token is kept and the destructor removes the observer
    // with it.
    m_activeToken
        = platform::NotificationCenter::defaultCenter().addObserver(this, ui::ApplicationDidBecomeActiveNotification,
            nullptr, [this](const platform::Notification&) { didBecomeActive(); });

    m_contentContainer->setIdentifier(prefix + QStringLiteral(".content.container"));
    m_backgroundViewContainer->setIdentifier(prefix + QStringLiteral(".backgroundView.container"));
    m_windowBGColoredView->setIdentifier(prefix + QStringLiteral(".windowBackground.view"));
    m_cornersFixer->setIdentifier(prefix + QStringLiteral(".cornersFixer.view"));
    m_title->setIdentifier(prefix + QStringLiteral(".title.field"));
}

GrantAccessWindowBase::~GrantAccessWindowBase()
{
    platform::NotificationCenter::defaultCenter().removeObserver(m_activeToken);
    // Deleting is harmless if the window has already gone, since the QPointer is then null.
    delete m_window.data();
}

void GrantAccessWindowBase::setConfigurator(std::optional<Configurator> configurator)
{
    m_configurator = std::move(configurator);
    applyConfigurator();
}

void GrantAccessWindowBase::applyConfigurator()
{
    // Clearing the configurator leaves the look that was applied last; nothing is reset.
    if (!m_configurator || !m_window)
        return;
    const Configurator& c = *m_configurator;
    m_window->setControlsLeading(c.controlsLeading);
    m_window->setControlsTop(c.controlsTop);
    m_window->setMovableByWindowBackground(false);
    // The close button gets its handler here, with the configurator, and not in the constructor.
    m_window->setTarget(WindowButton::Close, this, [this](QObject*) { closeSelf(); });
    m_window->contentView()->setWantsLayer(true);
    if (ui::Layer* layer = m_window->contentView()->layer())
        layer->setCornerRadius(c.windowCornerRadius);
    placeView(m_backgroundView, c.backgroundView, m_backgroundViewContainer);
    m_windowBGColoredView->setBackgroundColor(c.bgColor.value_or(ui::Color::fromRGBA(0, 0, 0, 0)));
    // Reads the colour back from the background view, so it has to follow the line that sets it.
    // Without a bgColor both are fully transparent.
    m_cornersFixer->setBackgroundColor(m_windowBGColoredView->backgroundColor());
    m_windowBGColoredView->setCornerRadius(c.windowCornerRadius);
    m_title->setAttributedStringValue(
        c.windowTitleStyle ? c.windowTitleStyle->convertString(c.windowTitle) : ui::AttributedString(c.windowTitle));
}

void GrantAccessWindowBase::addContentView(ui::View* view)
{
    if (!view)
        return;
    m_contentContainer->addSubview(view);
    view->setFrame(m_contentContainer->bounds());
    view->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
}

// The old panel is taken out of the container but not deleted here. Passing the view already in
// the slot keeps it in place, and passing null empties the slot, because addContentView() ignores
// null.
void GrantAccessWindowBase::replaceContentView(QPointer<ui::View>& slot, ui::View* view)
{
    if (slot && slot.data() != view)
        slot->removeFromSuperview();
    slot = view;
    addContentView(view);
}

void GrantAccessWindowBase::present(ui::Window* parent, bool validate, std::function<void()> completion)
{
    // Without a way to show it nothing is shown, and the completion is dropped.
    if (m_presentAction)
        m_presentAction(parent, validate, m_window, std::move(completion));
}

void GrantAccessWindowBase::closeWindow()
{
    if (m_window)
        SheetPresenter::endSheet(m_window);
}

void GrantAccessWindowBase::didBecomeActive()
{
    // The check may be null, as setAccessCheck() takes any pointer; activation then does nothing.
    if (m_window && m_check && m_check->hasAccess(DiskAccessCheck::kMainThreadLimit))
        closeWindow();
}

} // namespace diskaccess
