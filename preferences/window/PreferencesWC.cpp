/*
 * Runs the single preferences window and its dealings with the application's panel. The static
 * calls go to the shared controller, which stores the panel weakly, lowers it and presents the
 * window on the wanted tab. loadWindow builds the window in code, then calls awakeFromNib for its
 * look and windowDidLoad for the tabs' first data. Closing the window raises the panel again
 * through windowWillClose, and activating the application may bring the window to the front.
 */
#include "preferences/window/PreferencesWC.h"

#include "controls/views/ViewExtensions.h"
#include "controls/windows/WindowPlacement.h"
#include "diskaccess/views/FlippedView.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/drawing/Appearance.h"
#include "preferences/extensions/EventModifiers.h"
#include "preferences/toolbar/SignedIconsToolBarItemView.h"
#include "styles/FigmaColor.h"

using namespace controls;
using namespace alerts;
using namespace diskaccess;

namespace preferences {

namespace {
constexpr double kCornerRadius = 11.0;
}

PreferencesWC& PreferencesWC::shared()
{
    static PreferencesWC* controller = new PreferencesWC;
    return *controller;
}

void PreferencesWC::showPreferences(PreferencesMainViewTab tab, const std::weak_ptr<PanelLevelController>& panel)
{
    shared().show(tab, panel);
}

void PreferencesWC::showPreferencesFullDiskAccess()
{
    shared().showFullDiskAccess();
}

// Makes no window yet, only the background view. The window is built by loadWindow.
PreferencesWC::PreferencesWC(const PreferencesServices& services)
    : WindowController(static_cast<ui::Window*>(nullptr)),
      m_services(services),
      m_backgroundView(new PopupWindowMainView(ui::Rect(0, 0, 100, 100)))
{
}

PreferencesWC::~PreferencesWC()
{
    // If the window was never loaded, the background was never put into a view and has no parent
    // to free it.
    if (m_backgroundView && !m_backgroundView->parent())
        delete m_backgroundView.data();
}

void PreferencesWC::loadWindow()
{
    // A second run would build another window and replace the views the members point to.
    if (isWindowLoaded())
        return;
    const ui::Rect frame(
        0, 0, PreferencesMainView::kWidth, PreferencesMainView::kTitleBarHeight + PreferencesMainView::kTabHeight);
    auto* window = new PreferencesWindow(frame);
    auto* content = new FlippedView(frame);
    // Added before the main view, so the background that goes into it lies behind the title,
    // toolbar and tabs.
    m_bgView = new ui::View(frame);
    m_bgView->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    content->addSubview(m_bgView);
    m_mainView = new PreferencesMainView(m_services);
    m_mainView->setFrame(frame);
    m_mainView->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    content->addSubview(m_mainView);
    // The window's palette has light colours only: hosted views that follow a dark desktop would
    // draw light text on its light background, so the whole window keeps the light appearance.
    content->setAppearance(ui::Appearance::aqua());
    window->setContentView(content);
    window->setDelegate(this);
    // The handlers below are kept by the window, which could call them after this controller is
    // gone; the QPointer lets them notice that.
    QPointer<PreferencesWC> self(this);
    window->setKeyHandler([self](const ui::Event& e) { return self && self->keyDown(e); });
    window->setTarget(WindowButton::Close, this, [self](QObject*) {
        if (self && self->m_mainView)
            self->m_mainView->onPressCloseButton();
    });
    // The order counts: awakeFromNib works on window(), so the window has to be set first, and it
    // reads the title from the main view made above.
    setWindow(window);
    awakeFromNib();
    windowDidLoad();
}

void PreferencesWC::awakeFromNib()
{
    ViewExtensions::addToContainer(m_backgroundView, m_bgView);
    m_backgroundView->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    m_backgroundView->setCornerRadius(kCornerRadius);
    // The band behind the title and the toolbar.
    m_backgroundView->setHeaderHeight(PreferencesMainView::kTitleBarHeight);
    ui::Window* w = window();
    w->contentView()->setWantsLayer(true);
    // The window itself is clear and not opaque, so the corners outside the background's rounded
    // shape show the desktop and not a filled rectangle.
    w->setBackgroundColor(ui::Color::clear());
    w->setOpaque(false);
    w->setHasShadow(true);
    w->setMovableByWindowBackground(true);
    w->setTitlebarAppearsTransparent(true);
    // The window has no system title bar, so its name is taken from the title label the main view
    // has already filled.
    w->setTitle(m_mainView->windowTitle()->stringValue());
    QPointer<PreferencesWC> self(this);
    m_didBecomeActive = platform::NotificationCenter::defaultCenter().addObserver(
        this, ui::ApplicationDidBecomeActiveNotification, nullptr, [self](const platform::Notification&) {
            if (self)
                self->bringToFrontIfNeeded();
        });
}

void PreferencesWC::windowDidLoad()
{
    WindowController::windowDidLoad();
    // The tabs get their first data here, after the views are in the window and before one of them
    // is chosen by present.
    m_mainView->loadTabsDefaultInformation();
    window()->contentView()->setWantsLayer(true);
}

void PreferencesWC::present(PreferencesMainViewTab tab)
{
    QPointer<PreferencesWC> self(this);
    // The tab is chosen inside the block, not before it, so whether and when it changes is up to
    // WindowPlacement::present. The focus comes after selectTab, because it goes to the item
    // selected at that moment.
    WindowPlacement::present(this, [self, tab] {
        if (!self || !self->m_mainView)
            return;
        self->m_mainView->selectTab(tab);
        self->focusSelectedTab();
    });
    WindowPlacement::positionCenterOnActiveScreen(window());
}

void PreferencesWC::focusSelectedTab()
{
    // Opened, the window has the keyboard on its shown tab, so the first Tab goes on from there
    // and not from the close dot.
    SignedIconsToolBarViewController* bar = m_mainView ? m_mainView->toolBar() : nullptr;
    // Without a main view, a toolbar, a selected item or a view for it, the focus stays where it
    // is.
    const std::optional<int> index = bar ? bar->selectedIndex() : std::nullopt;
    if (SignedIconsToolBarItemView* item = index ? bar->itemView(*index) : nullptr)
        window()->makeFirstResponder(item);
}

// Replaces the stored panel, even by an empty pointer. With no panel nothing is lowered here and
// nothing raised on closing.
void PreferencesWC::show(PreferencesMainViewTab tab, const std::weak_ptr<PanelLevelController>& panel)
{
    m_mainWindow = panel;
    if (auto p = m_mainWindow.lock())
        p->lowerPanelToNormalLevel();
    present(tab);
}

// Stores no panel and lowers none; one given to an earlier show() stays stored.
void PreferencesWC::showFullDiskAccess()
{
    present(PreferencesMainViewTab::grantAccess);
}

void PreferencesWC::restoreMainWindowLevel()
{
    // The panel is held weakly, so it may have been destroyed while the preferences were open;
    // then there is nothing to raise.
    if (auto p = m_mainWindow.lock())
        p->raisePanelToFloatingLevel();
}

void PreferencesWC::windowWillClose(ui::Window&)
{
    restoreMainWindowLevel();
}

void PreferencesWC::bringToFrontIfNeeded()
{
    // The loaded check has to come first, since window() is used without a null check right after
    // it.
    if (!isWindowLoaded() || !window()->isVisible())
        return;
    const auto panel = m_mainWindow.lock();
    // A visible panel keeps its place when the application becomes active. The preferences come
    // forward only if there is no panel or it is hidden.
    if (!panel || !panel->isPanelVisible())
        window()->makeKeyAndOrderFront();
}

// True makes PreferencesWindow accept the key event; false passes it on to the base window's
// handling. Keys without the command modifier are left alone.
bool PreferencesWC::keyDown(const ui::Event& event)
{
    if (!EventModifiers::isCommandModifierPresent(event) || !m_mainView)
        return false;
    // The first digit shows General, the second the grant-access tab; no key shows Automation.
    switch (event.keyCode()) {
    case 18:
        m_mainView->selectTab(PreferencesMainViewTab::general);
        return true;
    case 19:
        m_mainView->selectTab(PreferencesMainViewTab::grantAccess);
        return true;
    default:
        return false;
    }
}

ui::Rect PreferencesWC::willPositionSheet(ui::Window& window, ui::Window&, const ui::Rect& defaultRect)
{
    // Sheets open below the title area.
    const double titleBarHeight = m_mainView ? m_mainView->titleBarHeight() : PreferencesMainView::kTitleBarHeight;
    // Only y is changed. For a window 489 high with a band of 89 the sheet's y is 400; x and the
    // size stay as proposed.
    return ui::Rect(
        defaultRect.origin.x, window.frame().height() - titleBarHeight, defaultRect.width(), defaultRect.height());
}

} // namespace preferences
