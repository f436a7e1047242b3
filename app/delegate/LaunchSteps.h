#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace app {

// What the application delegate's launch sequence does at each step; the delegate keeps the
// order and the rules between the steps. The system's steps are SystemLaunchSteps; tests record.
class LaunchSteps {
public:
    enum class InstanceClaim { Running, AnotherCopyRuns };

    virtual ~LaunchSteps() = default;

    // Before launching finishes.
    virtual void localizeMainMenu() = 0;
    virtual void addPromoModeShortcuts() = 0;
    virtual void becomeAccessory() = 0;

    // Launching finished.
    virtual void fixTextStyleKerning() = 0;
    virtual void setUpAnalyticsConsent() = 0;
    virtual void applyAlertStyles() = 0;
    virtual void checkAutolaunchedAndQuitLauncher() = 0;
    virtual InstanceClaim claimSingleInstance() = 0;
    virtual bool isSuiteMember() = 0;
    // The new copy's path when the user moved the application.
    virtual std::optional<QString> offerMoveToApplications() = 0;
    // Gives up the single-copy claim and starts the copy; on failure the claim is taken back.
    virtual bool relaunchFrom(const QString& bundlePath) = 0;
    virtual void setHelpDeskTitles() = 0;
    virtual void copyApplications() = 0;
    virtual void createUpdater() = 0;
    virtual void processLaunchNotification() = 0;
    virtual void startBundleWatcher() = 0;
    virtual void postShowWindowAfterStart() = 0;
    virtual void removeMistakenFolders() = 0;

    // Around the sequence.
    virtual QStringList arguments() = 0;
    virtual bool wasAutolaunched() = 0;
    virtual void showMainWindowAndMakeActive() = 0;
    virtual void terminate() = 0;
    // Ends this copy once the moved one runs, whatever its windows answer to a close.
    virtual void endAfterRelaunch() = 0;
};

} // namespace app
