/*
 * Carries out the launch on the real system: builds the main menu and the shell, claims the
 * session-bus name, sets up the update checks and starts the smaller chores. The work has two
 * stages. loadMainObjects makes the menu and the shell and holds launching back; once the tray
 * icon is drawn, finishLoadingMainObjects fills and starts the panel, and launching resumes.
 * ZTAppDelegate drives the later steps through the LaunchSteps interface and decides their order.
 * Callbacks that need the shell, the update presenter or the panel's level look them up when they
 * run, so they can be installed before those objects exist.
 */
#include "app/delegate/SystemLaunchSteps.h"

#include "alerts/styles/AlertsStylesApplyer.h"
#include "app/controller/PurgeEngine.h"
#include "app/delegate/MoveToApplicationsOffer.h"
#include "app/delegate/SingleInstance.h"
#include "app/delegate/ZTAppDelegate.h"
#include "app/menu/MainMenuLocalizer.h"
#include "app/panel/DiskUsagePanelSection.h"
#include "app/panel/PanelLevelAdapter.h"
#include "app/panel/PanelWindow.h"
#include "app/shell/Shell.h"
#include "app/shell/ShellMenu.h"
#include "app/shell/ShellPromoState.h"
#include "app/statusitem/StatusItemController.h"
#include "app/update/ZTUpdateAlertPresenter.h"
#include "controls/web/ZTCocoaPackageHTMLControllerHandlerImp.h"
#include "controls/windows/WindowPlacement.h"
#include "diskaccess/sequence/PreferencesOpener.h"
#include "diskusage/access/DiskAccessRestoreManager.h"
#include "diskusage/handoff/CopyApplicationsTask.h"
#include "memory/figures/KernelMemoryStatisticsSource.h"
#include "memory/processes/AppTerminateObserver.h"
#include "memory/purge/PurgeManager.h"
#include "memory/purge/UserMemoryReclaim.h"
#include "platform/core/Bundle.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/update/Updater.h"
#include "platform/desktop/Workspace.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuItem.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/Window.h"
#include "preferences/login/TarnwickMistakenFoldersRemover.h"
#include "preferences/login/VirelleRunAtLoginManager.h"
#include "preferences/settings/UserDefaultsAnalyticsConsentSettings.h"
#include "preferences/strings/PanelWindowContextualMenuLocalizable.h"
#include "preferences/window/PreferencesDiskAccessOpener.h"
#include "preferences/window/PreferencesWC.h"
#include "promo/PromoManager.h"
#include "promo/about/AboutFactory.h"
#include "promo/about/ZTAboutWC.h"
#include "promo/links/BridgedLinkManager.h"
#include "promo/mode/PromoModeManager.h"
#include "promo/news/ZTNewsManager.h"
#include "promo/rate/RateDialgoWC.h"
#include "promo/support/SupportDialogWindowPresenter.h"
#include "promo/web/NewsDialogPresenter.h"
#include "promo/web/VendrillDialogWC.h"
#include "styles/FigmaTextStyleKernFixer.h"
#include "windows/rename/AppBundleRenameService.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>

#include <filesystem>
#include <unistd.h>

using namespace memory;
using namespace controls;
using namespace styles;
using namespace alerts;
using namespace windows;
using namespace promo;
using namespace preferences;
using namespace diskusage;

namespace app {

Q_LOGGING_CATEGORY(lcLaunch, "virelle.launch")

namespace {

QString appName()
{
    // The fixed name is used only when the promotion part gives none; it reaches the menu
    // localizer, the update alerts and the share mail.
    return PromoManager::getAppName().value_or(QStringLiteral("Virelle"));
}

// Runs a block once, the first time the watched window is shown.
class FirstShowWatcher : public QObject {
public:
    // The watched window is also the parent, so the watcher is deleted with it and needs no owner
    // of its own.
    FirstShowWatcher(QObject* window, std::function<void()> block) : QObject(window), m_block(std::move(block))
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The block is taken out and the filter removed before the block runs, so a Show event
        // raised from inside the block cannot start it again. The explicit null is needed because
        // a moved-from std::function may still hold something.
        if (event->type() == QEvent::Show && m_block) {
            auto block = std::move(m_block);
            m_block = nullptr;
            watched->removeEventFilter(this);
            block();
        }
        // False lets the window receive its own event as usual; the watcher only looks on.
        return false;
    }

private:
    std::function<void()> m_block;
};

QString bundleIdentifier()
{
    // The result becomes the bus name that copies of the application compete for, so it must not
    // be empty and must be the same in each copy.
    const QString id = platform::Bundle::main().bundleIdentifier();
    return id.isEmpty() ? QStringLiteral("app.virelle.Virelle") : id;
}

} // namespace

SystemLaunchSteps::Options SystemLaunchSteps::optionsFromEnvironment()
{
    Options o;
#ifdef VIRELLE_TEST_HOOKS
    o.memoryRoot = qEnvironmentVariable("VIRELLE_TEST_MEMORY_ROOT");
    // Text that is not a plain decimal number, or no variable at all, converts to 0, which
    // loadMainObjects reads as "no cap". So "1048576" caps a free-up at 1 MiB, while "1M" sets no
    // cap.
    o.purgeLimitBytes = qEnvironmentVariable("VIRELLE_TEST_PURGE_LIMIT").toULongLong();
#endif
    return o;
}

// Plain construction reads nothing from the environment; a caller who wants those settings passes
// optionsFromEnvironment() to the other constructor.
SystemLaunchSteps::SystemLaunchSteps() : SystemLaunchSteps(Options()) {}

SystemLaunchSteps::SystemLaunchSteps(Options options) : m_options(std::move(options)) {}

// This body runs before the members are destroyed, so both shared pointers are cleared while their
// objects still exist. Each is cleared only if loadMainObjects set it.
SystemLaunchSteps::~SystemLaunchSteps()
{
    // Nothing may reach these once they are gone.
    if (m_promoState)
        ShellState::setShared(nullptr);
    if (m_diskAccessOpener)
        diskaccess::PreferencesOpener::setShared(nullptr);
}

void SystemLaunchSteps::loadMainObjects()
{
    // The shell doubles as the "already loaded" mark: a second call changes nothing.
    if (m_shell)
        return;
    // createUpdater and setHelpDeskTitles work on items made here, and both skip their work on
    // items that are still null.
    buildMainMenu();
    // Promotion reads the shell's values through this; set before anything asks for the manager.
    m_promoState = std::make_unique<ShellPromoState>([this] {
        // The shell is made further down, so a request that comes before then finds null and is
        // dropped.
        if (m_shell)
            m_shell->showMainWindowAndMakeActive();
    });
    ShellState::setShared(m_promoState.get());
    // The disk-access screens' help opens the preferences' access tab.
    m_diskAccessOpener = std::make_unique<PreferencesDiskAccessOpener>();
    diskaccess::PreferencesOpener::setShared(m_diskAccessOpener.get());
    // The hooks must be complete before the shell is made, as they are moved into it. Those for
    // updates, contact and news stay empty when their feed or address is absent, and the matching
    // menu items are hidden below by the same conditions.
    Shell::Hooks hooks;
    // panelLevel() is called when the preferences open, not here, where the shell does not exist
    // yet.
    hooks.openPreferences = [this] { PreferencesWC::showPreferences(PreferencesMainViewTab::general, panelLevel()); };
    hooks.showRateDialog = [] { RateDialgoWC::showWindowAutomaticallyIfNeeded(); };
    hooks.quit = [] { ui::Application::shared().terminate(nullptr); };
    hooks.about = [this] { showAbout(); };
    if (hasUpdateFeed())
        hooks.checkForUpdates = [this] { customCheckForUpdates(); };
    if (SupportDialogWindowPresenter::isAvailable())
        hooks.contactUs = [this] {
            // The dialog writes the message; its Send opens the mail. It stands at the panel's level.
            SupportDialogWindowPresenter& presenter = SupportDialogWindowPresenter::shared();
            presenter.showWindow();
            // The level is read at each opening, so the dialog follows the level the panel has at
            // that time.
            if (m_shell)
                presenter.setLevel(static_cast<int>(m_shell->panel().level()));
        };
    // No feed, no news: neither the command nor the automatic show.
    const bool news = PromoManager::hasNewsFeed();
    if (news)
        hooks.news = [] { PromoManager::GetInstance().newsManager().showWithPositionAccordingToSavedState(); };
    // Asks for the existing news window only and counts none as not visible, so this hook is
    // installed even without a feed.
    hooks.isNewsWindowVisible = [] {
        const NewsDialogPresenter* news = PromoManager::GetInstance().newsManager().existingNewsWC();
        return news && news->visible();
    };
    hooks.hideNewsWindow = [] {
        if (NewsDialogPresenter* news = PromoManager::GetInstance().newsManager().existingNewsWC())
            news->hideItself();
    };
    if (news)
        hooks.showNewsAutomatically = [] { PromoManager::GetInstance().newsManager().showAutomatically(); };
    // In an ordinary run both options are empty and the statistics and engine hooks stay unset.
    // Either option alone is enough to enter: with only a cap of 1048576, figures still come from
    // the shared kernel source and the root stays "/", but memorySize becomes 1048576.
    if (!m_options.memoryRoot.isEmpty() || m_options.purgeLimitBytes > 0) {
        std::shared_ptr<MemoryStatisticsSource> source = KernelMemoryStatisticsSource::shared();
        if (!m_options.memoryRoot.isEmpty()) {
            qCInfo(lcLaunch) << "memory figures read below" << m_options.memoryRoot;
            source = std::make_shared<KernelMemoryStatisticsSource>(m_options.memoryRoot.toStdString());
        }
        PurgeManager::Configuration c;
        c.statistics = source;
        // The reclaim gets the same root as the figures, so the two describe the same system, and
        // is limited to the user running this process.
        c.reclaim = UserMemoryReclaim::ofUser(m_options.memoryRoot.isEmpty()
                ? std::filesystem::path("/")
                : std::filesystem::path(m_options.memoryRoot.toStdString()),
            ::getuid());
        if (m_options.purgeLimitBytes > 0) {
            qCInfo(lcLaunch) << "a free-up fills at most" << m_options.purgeLimitBytes << "bytes";
            c.memorySize = m_options.purgeLimitBytes;
        }
        hooks.statistics = source;
        // The statistics hook and the purge manager share one source, so both work from the same
        // figures. The last argument is true only when the real root is used.
        hooks.engine = PurgeEngine::over(std::make_shared<PurgeManager>(c), m_options.memoryRoot.isEmpty());
    }
    // The hooks are moved away here; the code below relies on the local news flag and on fresh
    // queries instead.
    m_shell = std::make_unique<Shell>(std::move(hooks));
    // No feed, no command.
    if (ui::MenuItem* updates = m_shell->menu().menu().itemWithTag(4))
        updates->setHidden(!hasUpdateFeed());
    // No feed, neither News nor its automatic-show switch.
    for (const int tag : {6, 9})
        if (ui::MenuItem* item = m_shell->menu().menu().itemWithTag(tag))
            item->setHidden(!news);
    // No support address, no Contact Us.
    if (ui::MenuItem* contact = m_shell->menu().menu().itemWithTag(5))
        contact->setHidden(!SupportDialogWindowPresenter::isAvailable());
    // The tray icon shows now; the panel and the rest are built once its first picture is on
    // the tray, and launching finishes after them.
    ui::Application::shared().holdLaunching();
    // The shell can be destroyed before the first picture is drawn. The weak pointer is then null
    // and the callback returns before it touches this object, which owns the shell.
    QPointer<Shell> shell(m_shell.get());
    m_shell->statusItem().statusItem()->whenFirstDrawn([this, shell] {
        if (!shell)
            return;
        // Launching is resumed last, so the did-finish steps find the panel filled and the shell
        // started.
        finishLoadingMainObjects();
        ui::Application::shared().resumeLaunching();
    });
}

std::shared_ptr<PanelLevelAdapter> SystemLaunchSteps::panelLevel()
{
    // Before the shell exists the result is null and is not remembered, so a later call can still
    // make the adapter. After that all callers share one adapter. Making it asks the shell for its
    // panel, which builds the panel if this is the first use.
    if (!m_panelLevel && m_shell)
        m_panelLevel = std::make_shared<PanelLevelAdapter>(&m_shell->panel());
    return m_panelLevel;
}

void SystemLaunchSteps::finishLoadingMainObjects()
{
    PanelWindow* panel = &m_shell->panel();
    // The disk section in the panel's bottom slot; the panel follows its height.
    auto disk = DiskUsagePanelSection::createStandard();
    // The handler is attached before the section is moved into the panel, because the local
    // pointer is empty afterwards. It captures the panel the section is about to belong to.
    disk->setHeightChangedHandler([panel] { panel->relayout(); });
    panel->setBottomSection(std::move(disk));

    // The rename offer sits on the panel, once it is on screen.
    new FirstShowWatcher(panel, [this, panel] {
        // The offer waits half a second after the first show, and the panel may be destroyed in
        // that time; the guard then drops the offer.
        QPointer<PanelWindow> guard(panel);
        platform::dispatch::main().after(0.5, [this, guard] {
            if (!guard)
                return;
            // The first callback gives up the bus name and the second takes it back. If another
            // copy took the name in between, claimOrHandOff reports HandedOff and this copy ends,
            // which keeps one copy running. Before claimSingleInstance has run there is no claim,
            // and both do nothing.
            AppBundleRenameService::presentOfferIfNeededIn(
                guard,
                [this] {
                    if (m_instance)
                        m_instance->release();
                },
                [this] {
                    if (m_instance && m_instance->claimOrHandOff() == SingleInstance::Outcome::HandedOff)
                        terminate();
                });
        });
    });
    // Comes last, so that the section is in place and the watcher already listens if starting
    // brings the panel up.
    m_shell->start();
}

void SystemLaunchSteps::showAbout()
{
    // The window is made on first use and kept, so choosing About again brings back the same one.
    if (!m_about)
        m_about = AboutFactory::generateAbout();
    WindowPlacement::present(m_about.get());
    WindowPlacement::positionWindowCenterOnActiveScreen(m_about.get());
}

// Builds the menus from the inside out: each submenu is filled, then moved into its item, and the
// whole is handed to the application. The item pointers kept as members do not own anything; they
// are valid only while the application holds this menu. Titles are first values, which
// localizeMainMenu, setHelpDeskTitles and createUpdater go over later.
void SystemLaunchSteps::buildMainMenu()
{
    using Titles = PanelWindowContextualMenuLocalizable;
    auto main = std::make_unique<ui::Menu>(QStringLiteral("Main Menu"));
    auto appMenu = std::make_unique<ui::Menu>(QStringLiteral("AppName"));
    appMenu->addItemWithTitle(QStringLiteral("About AppName"), [this](QObject*) { showAbout(); });
    appMenu->addSeparator();
    // Has no action and stays hidden until createUpdater gives it one and finds a feed.
    m_checkForUpdatesItem = appMenu->addItemWithTitle(Titles::checkForUpdatesMenuItemTitle(), {});
    m_checkForUpdatesItem->setHidden(true);
    appMenu->addItemWithTitle(
        QStringLiteral("Preferences..."),
        [this](QObject*) { PreferencesWC::showPreferences(PreferencesMainViewTab::general, panelLevel()); },
        QStringLiteral(","));
    m_helpDeskMenuItem2
        = appMenu->addItemWithTitle(Titles::helpDeskMenuItemTitle(), [this](QObject*) { openHelpURL(); });
    appMenu->addItemWithTitle(Titles::rateMenuItemTitle(), [](QObject*) { RateDialgoWC::showWindowByUser(); });
    appMenu->addItemWithTitle(Titles::shareMenuItemTitle(), [this](QObject*) { emailButtonPressed(); });
    appMenu->addItemWithTitle(
        QStringLiteral("Tools"), [](QObject*) { VendrillDialogWC::sharedController().pleaseShowWindow(); });
    appMenu->addSeparator();
    appMenu->addItemWithTitle(
        QStringLiteral("Quit AppName"), [](QObject*) { ui::Application::shared().terminate(nullptr); },
        QStringLiteral("q"));
    main->addItemWithTitle(QStringLiteral("AppName"), {})->setSubmenu(std::move(appMenu));

    auto help = std::make_unique<ui::Menu>(QStringLiteral("Help"));
    help->addItemWithTitle(QStringLiteral("AppName Help"), [this](QObject*) { openHelpURL(); });
    m_helpDeskMenuItem = help->addItemWithTitle(Titles::helpDeskMenuItemTitle(), [this](QObject*) { openHelpURL(); });
    ui::MenuItem* helpItem = main->addItemWithTitle(QStringLiteral("Help"), {});
    helpItem->setSubmenu(std::move(help));
    ui::Application& app = ui::Application::shared();
    app.setMainMenu(std::move(main));
    // The local help pointer was emptied by the move, so the submenu is fetched back from its
    // item.
    app.setHelpMenu(helpItem->submenu());
}

ui::Menu* SystemLaunchSteps::mainMenu() const
{
    return ui::Application::shared().mainMenu();
}

bool SystemLaunchSteps::hasUpdateFeed() const
{
    // A feed made only of spaces counts as none. This decides about the shell's command; the
    // main-menu item follows the updater's own hasFeed() in createUpdater.
    const auto feed = PromoModeManager::shared().feedURLStirng();
    return feed && !feed->trimmed().isEmpty();
}

// --- will finish ------------------------------------------------------------------------------

void SystemLaunchSteps::localizeMainMenu()
{
    if (ui::Menu* menu = mainMenu())
        MainMenuLocalizer(appName()).localize(*menu, [](ui::MenuItem&) {});
}

void SystemLaunchSteps::addPromoModeShortcuts()
{
    if (ui::Menu* menu = mainMenu())
        PromoModeManager::shared().addShortcutsTo(*menu);
}

void SystemLaunchSteps::becomeAccessory()
{
    ui::Application::shared().setActivationPolicy(ui::ActivationPolicy::Accessory);
}

// --- did finish -------------------------------------------------------------------------------

void SystemLaunchSteps::fixTextStyleKerning()
{
    FigmaTextStyleKernFixer::fix();
}

void SystemLaunchSteps::setUpAnalyticsConsent()
{
    // The settings object is never deleted, so the registered provider can read it until the
    // process ends. The provider asks at each call, so it reports the current value. False is
    // written before registration, which means a value stored by an earlier run is not what the
    // provider first reports.
    static UserDefaultsAnalyticsConsentSettings* consent = new UserDefaultsAnalyticsConsentSettings;
    consent->setIsAnalyticsConsentEnabled(false);
    ZTCocoaPackageHTMLControllerHandlerImp::registerConsentProvider(
        [] { return consent->isAnalyticsConsentEnabled(); });
}

void SystemLaunchSteps::applyAlertStyles()
{
    AlertsStylesApplyer().applyStylesToAlers();
}

void SystemLaunchSteps::checkAutolaunchedAndQuitLauncher()
{
    // wasAutolaunched() later asks this same manager. A failure to rewrite the entry is only
    // logged, and launching goes on.
    VirelleRunAtLoginManager& manager = VirelleRunAtLoginManager::shared();
    manager.checkWasAutolaunchedWithHelperApp(true);
    // The autostart entry names the bundle's path: a moved or renamed bundle keeps launching.
    if (!manager.refreshHelperAppEntry())
        qCWarning(lcLaunch) << "the autostart entry could not be rewritten for the bundle's place";
}

LaunchSteps::InstanceClaim SystemLaunchSteps::claimSingleInstance()
{
    // The object is kept as a member because the claim lasts only as long as it does; a repeated
    // call claims again through the same object.
    if (!m_instance)
        m_instance = std::make_unique<SingleInstance>(
            QDBusConnection::sessionBus(), bundleIdentifier(), [] { Shell::ShowMainWindowAndMakeActive(); });
    // Only HandedOff ends this copy. Claimed, NoBus and HeldByOtherProgram all become Running, so
    // a session without a bus still gets a working application.
    return m_instance->claimOrHandOff() == SingleInstance::Outcome::HandedOff ? InstanceClaim::AnotherCopyRuns
                                                                              : InstanceClaim::Running;
}

bool SystemLaunchSteps::isSuiteMember()
{
    return PromoManager::isGorvath();
}

std::optional<QString> SystemLaunchSteps::offerMoveToApplications()
{
    return MoveToApplicationsOffer(MoveToApplicationsOffer::systemServices()).copyAppToApplications();
}

bool SystemLaunchSteps::relaunchFrom(const QString& bundlePath)
{
    // The program is checked before the name is released, so a bad path returns false with the
    // claim untouched.
    const QString program = platform::Bundle::withPath(bundlePath).executablePath();
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        qCWarning(lcLaunch) << "no program to start in" << bundlePath;
        return false;
    }
    // Must be read before release(), which gives the claim up.
    const bool wasClaimed = m_instance && m_instance->isClaimed();
    // The new copy must find the name free.
    if (m_instance)
        m_instance->release();
    // Drops the first argument, this copy's own path, since startDetached supplies the new program
    // itself. Started as "/old/app -x", the new copy receives just "-x".
    QStringList args = QCoreApplication::arguments().mid(1);
    // On success the name stays released for the new copy; the caller then ends this one through
    // endAfterRelaunch.
    if (QProcess::startDetached(program, args))
        return true;
    qCWarning(lcLaunch) << "could not start" << program;
    // A claim is retaken only if there was one before, which also means m_instance is set here.
    // The return value stays false, as the requested program did not start.
    if (wasClaimed && m_instance->claimOrHandOff() == SingleInstance::Outcome::HandedOff) {
        // Someone started meanwhile; that copy is the running one now.
        terminate();
    }
    return false;
}

void SystemLaunchSteps::setHelpDeskTitles()
{
    // The same command stands in both the application menu and the Help menu, so one title is
    // fetched and given to both.
    const QString title = PanelWindowContextualMenuLocalizable::helpDeskMenuItemTitle();
    if (m_helpDeskMenuItem)
        m_helpDeskMenuItem->setTitle(title);
    if (m_helpDeskMenuItem2)
        m_helpDeskMenuItem2->setTitle(title);
}

void SystemLaunchSteps::copyApplications()
{
    // Made once and never deleted, because the copying is handed to a background queue and may
    // still be using the task after this method returns.
    static CopyApplicationsTask* task = new CopyApplicationsTask;
    task->copyApplications(platform::dispatch::global());
}

void SystemLaunchSteps::createUpdater()
{
    // The item comes from buildMainMenu; without it no updater is set up at all.
    if (!m_checkForUpdatesItem)
        return;
    m_checkForUpdatesItem->setTitle(PanelWindowContextualMenuLocalizable::checkForUpdatesMenuItemTitle());
    m_checkForUpdatesItem->setAction([this](QObject*) { customCheckForUpdates(); });
    platform::update::Updater& updater = platform::update::Updater::shared();
    // Set before hasFeed() is asked, because the updater gets its feed from the delegate.
    updater.setDelegate(m_updaterDelegate);
    // Presenter and signal connection are made together and only once; a second call would
    // otherwise connect again and report "up to date" twice.
    if (!m_updatePresenter) {
        m_updatePresenter = std::make_unique<ZTUpdateAlertPresenter>(appName());
        updater.setAlertPresenter(m_updatePresenter.get());
        QObject::connect(&updater, &platform::update::Updater::userCheckFoundNothing, &updater,
            [this](const QString& current) { m_updatePresenter->presentUpToDate(current); });
    }
    PromoModeManager::shared().addUpdateTo10000MenuItemBelow(m_checkForUpdatesItem);
    // Without a feed the item is hidden and the method returns before automatic checks are
    // switched on.
    const bool feed = updater.hasFeed();
    m_checkForUpdatesItem->setHidden(!feed);
    if (!feed) {
        qCInfo(lcLaunch) << "no update feed configured: no update checks";
        return;
    }
    // Scheduled checks only read the feed; an update is only ever a link to its page.
    updater.setAutomaticallyChecksForUpdates(true);
}

void SystemLaunchSteps::customCheckForUpdates()
{
    // Windows of an earlier check are closed first, so the new result does not appear beside an
    // old one. The presenter is null until createUpdater has run.
    if (m_updatePresenter)
        m_updatePresenter->closeExistingUpdateWindows();
    platform::update::Updater::shared().checkForUpdates();
}

void SystemLaunchSteps::openHelpURL()
{
    // When no link is configured, nothing is opened.
    if (const auto url = BridgedLinkManager::urlForLinkType(3))
        platform::Workspace::shared().openURL(*url);
}

void SystemLaunchSteps::emailButtonPressed()
{
    // Falls back in two steps: the display name, then appName(), which has its own fixed fallback,
    // so the mail always names the application.
    const QString name = PromoManager::getAppDisplayName().value_or(appName());
    const QString body = ZTAppDelegate::shareByEmailBody(name, BridgedLinkManager::strForLinkType(1));
    // The address is left empty, so the user picks the recipient in the mail program.
    platform::Workspace::shared().openURL(
        ZTAppDelegate::mailtoLink(QString(), ZTAppDelegate::shareByEmailSubject(), body));
}

void SystemLaunchSteps::processLaunchNotification()
{
    // A notice's click reaches a running copy only (as an action of the notification service);
    // no launch carries one here.
    PromoManager::GetInstance();
}

void SystemLaunchSteps::startBundleWatcher()
{
    AppTerminateObserver::shared().loadQueue();
}

void SystemLaunchSteps::postShowWindowAfterStart()
{
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("ShowWindowAfterStart"));
}

void SystemLaunchSteps::removeMistakenFolders()
{
    // The access test is passed in as a function, so the remover needs no knowledge of the
    // disk-usage part that answers it.
    TarnwickMistakenFoldersRemover::remove(
        [](const QString& path, int mode) { return DiskAccessRestoreManager::isPathAccessible(path, mode); });
}

QStringList SystemLaunchSteps::arguments()
{
    return QCoreApplication::arguments();
}

bool SystemLaunchSteps::wasAutolaunched()
{
    return VirelleRunAtLoginManager::shared().wasAutolaunchedWithHelperApp();
}

void SystemLaunchSteps::showMainWindowAndMakeActive()
{
    Shell::ShowMainWindowAndMakeActive();
}

void SystemLaunchSteps::terminate()
{
    // A shown window can hold this quit back, so code after a call must not assume that the
    // process has ended.
    ui::Application::shared().terminate(nullptr);
}

void SystemLaunchSteps::endAfterRelaunch()
{
    // The will-terminate notices go out as at any quit; the loop then ends even when a shown
    // window held the quit back, so the moved copy is the only one left.
    ui::Application::shared().terminate(nullptr);
    QCoreApplication::exit(0);
}

} // namespace app
