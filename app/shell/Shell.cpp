/*
 * Wires the application together: it owns the free-up controller, the tray item, the menu, the
 * panel and the autostart prompt, and passes events between them. Hooks given to the constructor
 * replace system services or supply actions; some get defaults there, the rest may stay empty. The
 * panel is built at its first use and then joins the tray item as a listener of the controller.
 * Requests to open it come as tray actions or notifications, and the click and pointer positions
 * remembered on the way feed placement(). start() follows construction and sets the controller
 * running.
 */
#include "app/shell/Shell.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QtDebug>

#include "app/controller/FreeUpNotifier.h"
#include "app/controller/PurgeController.h"
#include "app/panel/PanelPalette.h"
#include "app/panel/PanelPlacement.h"
#include "app/panel/PanelWindow.h"
#include "app/processes/ProcessListSource.h"
#include "app/prompts/AutostartWC.h"
#include "app/shell/ShellMenu.h"
#include "app/statusitem/StatusItemController.h"
#include "memory/processes/ProcessTracker.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/MainQueue.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/StatusItem.h"
#include "platform/ui/app/TrayHost.h"
#include "platform/ui/drawing/Appearance.h"
#include "preferences/settings/PreferencesModel.h"
#include "preferences/state/PanelWindowDefaults.h"
#include "preferences/state/ShellDefaults.h"
#include "styles/FigmaColor.h"
#include "styles/FigmaTextStyle.h"

using namespace memory;
using namespace preferences;

namespace app {

namespace {

// Qt's menus (the gear's, the tray's) in the panel's colours and face, light or dark with the
// application's look.
QString menuStyleSheet()
{
    using styles::FigmaColor;
    // The look is read at each call, so a sheet requested after a change between light and dark
    // gets the new colours. HexArgb writes #AARRGGBB, which keeps a token's transparency.
    const ui::Appearance look = ui::Appearance::application();
    auto hex = [&look](FigmaColor token) { return PanelPalette::color(token).toQColor(look).name(QColor::HexArgb); };
    const QFont font = styles::FigmaTextStyle(styles::FigmaTextStyle::caption).font().qfont();
    // One arg call with all seven values fills the markers in a single pass, so a percent sign in
    // a font name is not taken for another marker.
    return QStringLiteral("QMenu { background: %1; color: %2; border: 1px solid %3; padding: 5px 0px;"
                          " font-family: \"%4\"; font-size: 13px; }"
                          " QMenu::item { padding: 4px 22px 4px 14px; margin: 0px 5px; border-radius: 4px; }"
                          " QMenu::item:selected { background: %5; color: #ffffff; }"
                          " QMenu::item:disabled { color: %6; }"
                          " QMenu::separator { height: 1px; background: %7; margin: 5px 10px; }"
                          " QMenu::indicator { width: 12px; height: 12px; }")
        .arg(hex(FigmaColor::popup_fill), hex(FigmaColor::text_1), hex(FigmaColor::stroke_1), font.family(),
            hex(FigmaColor::button_main_state), hex(FigmaColor::text_3), hex(FigmaColor::other_divider));
}

QString displayName()
{
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Virelle") : name;
}

} // namespace

Shell::Shell() : Shell(Hooks()) {}

Shell::Shell(Hooks hooks, QObject* parent) : QObject(parent), m_hooks(std::move(hooks))
{
    ui::Menu::setStyleSheetProvider(menuStyleSheet);
    m_shellDefaults = std::make_unique<ShellDefaults>();
    m_panelDefaults = std::make_unique<PanelWindowDefaults>();
    // A click on a notice opens the panel: the way in on a desktop without a tray, too.
    m_notifier = m_hooks.notifier ? m_hooks.notifier : FreeUpNotifier::system([] { ShowMainWindowAndMakeActive(); });
    // After these three defaults, trayHostPresent, desktopPanels and pointer can be called without
    // a check. Hooks that stay optional are tested at the call or handed on as they are.
    if (!m_hooks.trayHostPresent)
        m_hooks.trayHostPresent = [] { return ui::TrayHost::present(); };
    if (!m_hooks.desktopPanels)
        m_hooks.desktopPanels = [] { return ui::Screen::desktopPanels(); };
    if (!m_hooks.pointer)
        m_hooks.pointer = []() -> std::optional<QPoint> {
            // Through XWayland the cursor is only known over X windows: stale anywhere else.
            if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
                return std::nullopt;
            return QCursor::pos();
        };
    PreferencesModel& model = PreferencesModel::shared();

    PurgeController::Dependencies deps;
    deps.preferences = &model;
    deps.shellDefaults = m_shellDefaults.get();
    deps.notifier = m_notifier;
    deps.statistics = m_hooks.statistics;
    deps.engine = m_hooks.engine;
    deps.appDisplayName = displayName;
    deps.showRateDialog = [this] {
        if (m_hooks.showRateDialog)
            m_hooks.showRateDialog();
    };
    deps.autostartPromptShouldBeShown = [] { return AutostartWC::shouldBeShown(); };
    deps.showAutostartPrompt = [this](qint64 freed) { showAutostartPrompt(freed); };
    m_controller = std::make_unique<PurgeController>(deps);

    StatusItemController::Actions actions;
    actions.togglePanel = [this] {
        // Where the host says the click was, else the pointer; kept for the openings without one.
        std::optional<QPoint> at;
        if (ui::StatusItem* item = m_statusItem ? m_statusItem->statusItem() : nullptr)
            at = item->lastActivationPoint();
        if (!at)
            at = m_hooks.pointer();
        // The click is overwritten even when unknown, while the activation keeps the last known
        // point. After a click at (1900, 10) and one without a position, m_lastClick is empty and
        // m_lastActivation still holds (1900, 10).
        m_lastClick = at;
        if (at)
            m_lastActivation = at;
        statusItemAction();
    };
    actions.openPanel = [this] {
        // Asked for by name: no activation of Settings' own holds it back.
        m_ownActivation = false;
        // The menu opened with the pointer on the icon, if it was on the tray's panel then; else
        // the menu hangs from the icon and the pointer is in it now.
        m_menuPointer = m_hooks.pointer();
        // Say the menu opened with the pointer at (1890, 1070) on a bottom panel's strip, and the
        // entry was chosen at (1800, 950). The first point lies in the strip and wins; had it been
        // off every strip, the current one would stay.
        if (m_menuOpenPointer) {
            for (const PanelPlacement::Strip& s : placement().strips())
                if (s.rect.contains(*m_menuOpenPointer))
                    m_menuPointer = m_menuOpenPointer;
        }
        showMainWindowAndMakeActive();
    };
    actions.freeUp = [this] { m_controller->freeUp(false); };
    actions.preferences = [this] { openPreferencesFromTray(); };
    actions.quit = [this] {
        if (m_hooks.quit)
            m_hooks.quit();
        else
            QCoreApplication::quit();
    };
    actions.isPurging = [this] { return m_controller->isPurging(); };
    m_statusItem = std::make_unique<StatusItemController>(model, actions, displayName());

    ShellMenu::Actions menuActions;
    menuActions.freeUp = [this] { m_controller->freeUp(false); };
    menuActions.isPurging = [this] { return m_controller->isPurging(); };
    menuActions.rescan = [this] { panel().rescan(); };
    // Handed over as it is, possibly empty, and without the m_ownActivation hold that
    // openPreferencesFromTray adds.
    menuActions.preferences = m_hooks.openPreferences;
    menuActions.about = m_hooks.about;
    menuActions.checkForUpdates = m_hooks.checkForUpdates;
    menuActions.contactUs = m_hooks.contactUs;
    menuActions.news = m_hooks.news;
    menuActions.isNeedShowNewsAutomatically = [this] { return m_shellDefaults->isNeedShowNewsAutomatically(); };
    menuActions.setNeedShowNewsAutomatically = [this](bool on) { m_shellDefaults->setIsNeedShowNewsAutomatically(on); };
    menuActions.resetUserDefaults = m_hooks.resetUserDefaults ? m_hooks.resetUserDefaults : [] {
        // The application's persistent domain is the standard store, whatever names it.
        platform::UserDefaults& standard = platform::UserDefaults::standard();
        standard.removeAllObjects();
        standard.synchronize();
    };
    menuActions.quit = actions.quit;
    m_menu = std::make_unique<ShellMenu>(menuActions);

    m_controller->addListener(m_statusItem.get());
    // The item and its context menu may each be missing; then no opening position is recorded and
    // openPanel uses the current pointer.
    if (ui::StatusItem* item = m_statusItem->statusItem())
        if (QMenu* trayMenu = item->trayIcon()->contextMenu())
            connect(trayMenu, &QMenu::aboutToShow, this, [this] { m_menuOpenPointer = m_hooks.pointer(); });

    // The observers are registered under this, so the single removeObserver call in the destructor
    // drops them together.
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, ShowMainWindowAndMakeActiveNotificationName(), nullptr,
        [this](const platform::Notification&) { showMainWindowAndMakeActive(); });
    center.addObserver(this, QStringLiteral("ShowWindowAfterStart"), nullptr,
        [this](const platform::Notification&) { showMainWindowAndMakeActive(); });
    // Given the main queue, unlike the two above, so the purge starts there whichever thread
    // reports the ended process.
    center.addObserver(
        this, ProcessTracker::HugeProcessTerminatedNotificationName(), nullptr,
        [this](const platform::Notification&) { m_controller->freeUp(false); }, &platform::dispatch::main());

    model.setShouldCleanupMemoryIfLargeAppQuitsListener(this, this);
    // The listener hears of changes, so the value already stored has to be applied once here.
    if (model.shouldCleanupMemoryIfLargeAppQuits()->value())
        ProcessTracker::sharedManager().startTrackingHugeProcesses();
}

// The handlers capture this and the controller was given plain pointers to its listeners, so both
// links are cut before the members go. m_panel is tested because it may never have been built.
Shell::~Shell()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_controller) {
        if (m_panel)
            m_controller->removeListener(m_panel.get());
        m_controller->removeListener(m_statusItem.get());
    }
}

// Builds the panel at the first call and returns the same one afterwards, so even a question such
// as panel().isVisible() creates it.
PanelWindow& Shell::panel()
{
    if (m_panel)
        return *m_panel;
    PanelWindow::Dependencies panelDeps;
    panelDeps.preferences = &PreferencesModel::shared();
    panelDeps.shellDefaults = m_shellDefaults.get();
    panelDeps.panelDefaults = m_panelDefaults.get();
    panelDeps.processes = ProcessListSource::system();
    panelDeps.appName = displayName();
    panelDeps.freeUp = [this] { m_controller->freeUp(true); };
    panelDeps.placement = [this] { return placement(); };
    // False without a pressed button, and also when the host reports no icon geometry, since an
    // empty rectangle is not valid.
    panelDeps.isMouseDownOnStatusItem = [this] {
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            return false;
        const QRect tray = m_statusItem->statusItem()->trayIcon()->geometry();
        return tray.isValid() && tray.contains(QCursor::pos());
    };
    panelDeps.isNewsWindowVisible = m_hooks.isNewsWindowVisible;
    panelDeps.hideNewsWindow = m_hooks.hideNewsWindow;
    // Here y grows upward: a button at (100, 200) puts the menu at (98, 195).
    panelDeps.settingsPressed = [this](const ui::Rect& button) {
        // Just below the button's bottom-left corner.
        m_menu->menu().popUpAtScreenLocation(
            ui::Point(button.origin.x - 2, button.origin.y - 5), nullptr, ui::MenuKind::DropDown);
    };

    m_panel = std::make_unique<PanelWindow>(panelDeps);
    m_panel->setPanelWindowDelegate(this);
    m_panel->setDelegate(this);
    connect(m_panel.get(), &ui::Window::willClose, this,
        [this] { m_shellDefaults->saveBoolValue(false, QStringLiteral("ShowInfo")); });
    // Built after the loop may have measured: it starts from the controller's figures.
    m_controller->addListener(m_panel.get());
    m_controller->sendStateTo(*m_panel);
    return *m_panel;
}

void Shell::start()
{
    if (m_started)
        return;
    m_started = true;
    // Written at the first start; nothing reads "ShowInfo" but the shell's own state.
    if (!m_shellDefaults->getBoolValueForKey(QStringLiteral("Initialized"), false)) {
        m_shellDefaults->saveBoolValue(true, QStringLiteral("ShowInfo"));
        // Written last: a start cut off before this line repeats both writes the next time.
        m_shellDefaults->saveBoolValue(true, QStringLiteral("Initialized"));
    }
    m_controller->start();
    panel().showWindowIfNotLocked();
    platform::dispatch::Queue& queue = m_hooks.queue ? *m_hooks.queue : platform::dispatch::main();
    // The delayed blocks may run after the shell is destroyed; the QPointer is null by then, where
    // a captured this would dangle.
    QPointer<Shell> self(this);
    if (m_hooks.showNewsAutomatically) {
        queue.after(kNewsDelaySeconds, [self] {
            if (self && self->m_hooks.showNewsAutomatically)
                self->m_hooks.showNewsAutomatically();
        });
    }
    queue.after(kTrayWaitSeconds, [self] {
        if (self)
            self->checkTrayHost();
    });
}

QString Shell::noTrayNoticeTitle()
{
    return QStringLiteral("No system tray for Virelle's icon");
}

QString Shell::noTrayNoticeText()
{
    // What to do first: a banner may show one line of it.
    return QStringLiteral("On GNOME, turn on the AppIndicator extension in Extensions; other desktops need a "
                          "system tray or status notifier area. Until then, click here or start Virelle again "
                          "to open its panel.");
}

void Shell::checkTrayHost()
{
    // The notice is sent at most once per shell. Finding a tray does not set the flag, so a later
    // call would still check.
    if (m_toldNoTray || m_hooks.trayHostPresent())
        return;
    m_toldNoTray = true;
    qWarning("Shell: no system tray; the user is told how to reach the panel");
    m_notifier->notify(noTrayNoticeTitle(), noTrayNoticeText());
}

void Shell::openPreferencesFromTray()
{
    // Settings takes the focus from the tray's menu; the activation that follows is its own and
    // opens no panel over it.
    m_ownActivation = true;
    platform::dispatch::Queue& queue = m_hooks.queue ? *m_hooks.queue : platform::dispatch::main();
    QPointer<Shell> self(this);
    // The hold ends by time, whether or not an activation came, so a later activation opens the
    // panel again.
    queue.after(kOwnActivationSeconds, [self] {
        if (self)
            self->m_ownActivation = false;
    });
    if (m_hooks.openPreferences)
        m_hooks.openPreferences();
    else
        qInfo("Shell: the preferences window is not part of this build yet");
}

void Shell::statusItemAction()
{
    panel().processActionOfStatusItem(true);
}

// A visible panel is brought forward at once. A hidden one is handled 0.1 seconds later, and the
// block checks again, because in between Settings may have claimed the activation or the panel may
// have appeared.
void Shell::showMainWindowAndMakeActive()
{
    if (m_ownActivation)
        return;
    if (panel().isVisible()) {
        m_panel->makeKeyAndOrderFront();
        return;
    }
    QPointer<Shell> self(this);
    platform::dispatch::main().after(0.1, [self] {
        if (!self || self->m_ownActivation)
            return;
        // Not a click: the panel goes where the item was last seen.
        if (!self->panel().isVisible())
            self->m_lastClick.reset();
        self->panel().processActionOfStatusItem(false);
    });
}

// Static, so code without a Shell at hand can ask for the panel; the observer set in the
// constructor does the work.
void Shell::ShowMainWindowAndMakeActive()
{
    platform::NotificationCenter::defaultCenter().post(ShowMainWindowAndMakeActiveNotificationName());
}

void Shell::preferencesModelShouldCleanupMemoryIfLargeAppQuitsValueChanged(PreferencesModel& model)
{
    if (model.shouldCleanupMemoryIfLargeAppQuits()->value())
        ProcessTracker::sharedManager().startTrackingHugeProcesses();
    else
        ProcessTracker::sharedManager().stopTrackingHugeProcesses();
}

// Put together anew at each call, so that screens, tray geometry and desktop panels are the
// current ones. Without a tray item trayGeometry keeps its initial value.
PanelPlacement Shell::placement() const
{
    PanelPlacement p;
    if (ui::StatusItem* item = m_statusItem ? m_statusItem->statusItem() : nullptr)
        p.trayGeometry = item->trayIcon()->geometry();
    // A status-notifier host gives no geometry: the click, else an earlier one, else the desktop's
    // panels and the pointer on them.
    p.clickPosition = m_lastClick;
    p.lastActivation = m_lastActivation;
    p.menuPointer = m_menuPointer;
    p.trayPanels = m_hooks.desktopPanels();
    // The work area leaves out the trays' struts; the whole screen tells which edge a tray is on.
    QList<QScreen*> screens = QGuiApplication::screens();
    // The primary screen goes first: A, B, C with B as primary become B, A, C. Without a primary
    // the order stays.
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    // Both lists get one entry per screen in the same order, so an index means the same screen in
    // each.
    for (QScreen* s : screens) {
        p.screens.push_back(s->availableGeometry());
        p.fullScreens.push_back(s->geometry());
    }
    return p;
}

void Shell::showAutostartPrompt(qint64 freedBytes)
{
    // The assignment destroys an earlier prompt together with its window.
    m_autostart = std::make_unique<AutostartWC>(*m_shellDefaults, PreferencesModel::shared(), displayName());
    // While the panel is open under the item, the prompt goes beside it.
    std::optional<QRect> openPanel;
    // Tests m_panel instead of calling panel(), so that showing the prompt does not build a panel.
    // A visible panel that is not locked is left out, and the prompt then hangs from the item.
    if (m_panel && m_panel->isVisible() && m_panel->isLocked())
        openPanel = m_panel->bodyOnScreen();
    m_autostart->placeUnder(placement(), openPanel);
    // The amount must not be negative: -1 would turn into 18446744073709551615.
    m_autostart->setCleanedSize(quint64(freedBytes));
    // The panel it stood beside takes the keyboard back once the prompt closes.
    if (openPanel) {
        QPointer<PanelWindow> panel(m_panel.get());
        // Queued, so the panel takes the focus after the close has been handled. The prompt's
        // window is the receiver, so a pending call is dropped if that window is destroyed first,
        // and a panel closed meanwhile is not brought back.
        QObject::connect(
            m_autostart->window(), &ui::Window::willClose, m_autostart->window(),
            [panel] {
                if (panel && panel->isVisible())
                    panel->makeKeyAndOrderFront();
            },
            Qt::QueuedConnection);
    }
    m_autostart->showWindow();
}

// With y growing upward, the subtraction moves the sheet down by kSheetOffset; its size stays.
ui::Rect Shell::willPositionSheet(ui::Window&, ui::Window&, const ui::Rect& r)
{
    return ui::Rect(r.origin.x, r.origin.y - kSheetOffset, r.size.width, r.size.height);
}

// Sets no m_ownActivation hold, unlike the tray's way to Settings.
void Shell::panelWindowWantsToOpenPreferences(PanelWindow&)
{
    if (m_hooks.openPreferences)
        m_hooks.openPreferences();
    else
        qInfo("Shell: the preferences window is not part of this build yet");
}

} // namespace app
