#pragma once

#include "app/delegate/LaunchSteps.h"

#include <QDBusConnection>
#include <QString>

#include <memory>

namespace platform::update {
class Updater;
class UpdaterDelegate;
} // namespace platform::update

namespace ui {
class Menu;
class MenuItem;
} // namespace ui

namespace promo {
class ZTAboutWC;
}

namespace preferences {
class PreferencesDiskAccessOpener;
}

namespace app {

class PanelLevelAdapter;
class Shell;
class ShellPromoState;
class SingleInstance;
class ZTUpdateAlertPresenter;

// The launch steps of the running application on this system: the shell (purge controller,
// status item and panel), the main-menu model, the single-copy claim on the session bus, the
// move offer, the update check and the start-up chores of the other parts.
class SystemLaunchSteps : public LaunchSteps {
public:
    struct Options {
        // Test seams read from the environment by a development build (VIRELLE_TEST_HOOKS): a
        // folder standing in for "/" when reading memory figures, and a cap on what a free-up
        // fills. A Release build reads none and leaves both empty.
        QString memoryRoot;
        quint64 purgeLimitBytes = 0;
    };
    static Options optionsFromEnvironment();

    SystemLaunchSteps();
    explicit SystemLaunchSteps(Options options);
    ~SystemLaunchSteps() override;

    // Builds the shell and the main menu and starts the memory loop: the objects that exist
    // before launching finishes. The panel with its disk section and the loop's start follow
    // once the tray icon's first picture is drawn; launching finishes after them.
    void loadMainObjects();
    // The update checker asks the delegate for its feed and the remind-later rule.
    void setUpdaterDelegate(platform::update::UpdaterDelegate* delegate) { m_updaterDelegate = delegate; }

    Shell& shell() const { return *m_shell; }
    ui::Menu* mainMenu() const;
    ui::MenuItem* checkForUpdatesMenuItem() const { return m_checkForUpdatesItem; }
    void customCheckForUpdates();
    void openHelpURL();
    void emailButtonPressed();

    void localizeMainMenu() override;
    void addPromoModeShortcuts() override;
    void becomeAccessory() override;
    void fixTextStyleKerning() override;
    void setUpAnalyticsConsent() override;
    void applyAlertStyles() override;
    void checkAutolaunchedAndQuitLauncher() override;
    InstanceClaim claimSingleInstance() override;
    bool isSuiteMember() override;
    std::optional<QString> offerMoveToApplications() override;
    bool relaunchFrom(const QString& bundlePath) override;
    void setHelpDeskTitles() override;
    void copyApplications() override;
    void createUpdater() override;
    void processLaunchNotification() override;
    void startBundleWatcher() override;
    void postShowWindowAfterStart() override;
    void removeMistakenFolders() override;
    QStringList arguments() override;
    bool wasAutolaunched() override;
    void showMainWindowAndMakeActive() override;
    void terminate() override;
    void endAfterRelaunch() override;

    // The main-menu model (part of loadMainObjects).
    void buildMainMenu();

private:
    void finishLoadingMainObjects();
    // The panel's level for the preferences window; the panel is built on first use.
    std::shared_ptr<PanelLevelAdapter> panelLevel();
    // Presented and centred on the active screen, once made.
    void showAbout();
    bool hasUpdateFeed() const;

    Options m_options;
    std::unique_ptr<Shell> m_shell;
    std::unique_ptr<ShellPromoState> m_promoState;
    std::shared_ptr<PanelLevelAdapter> m_panelLevel;
    std::unique_ptr<preferences::PreferencesDiskAccessOpener> m_diskAccessOpener;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<ZTUpdateAlertPresenter> m_updatePresenter;
    std::unique_ptr<promo::ZTAboutWC> m_about;
    platform::update::UpdaterDelegate* m_updaterDelegate = nullptr;
    ui::MenuItem* m_checkForUpdatesItem = nullptr;
    ui::MenuItem* m_helpDeskMenuItem = nullptr;
    ui::MenuItem* m_helpDeskMenuItem2 = nullptr;
};

} // namespace app
