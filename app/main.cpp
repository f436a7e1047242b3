// Entry point of Virelle: a bundle that still carries an older name is renamed and started
// again from its new place; otherwise the main objects (shell, main menu) are built and the
// application runs its launch sequence through its delegate.
#include <QApplication>
#include <QtGlobal>

#include "app/delegate/SystemLaunchSteps.h"
#include "app/delegate/ZTAppDelegate.h"
#include "app/rename/AppBundleRenameService.h"
#include "platform/ui/app/Application.h"
#include "promo/mode/PromoModeManager.h"

int main(int argc, char** argv)
{
    // Windows must be placed next to the tray icon, which Wayland does not allow.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication qtApp(argc, argv);
    // The arguments are known now, so a relaunch passes them on.
    if (AppBundleRenameService::relaunchIfRenamed())
        return 0;
    qtApp.setApplicationDisplayName(QStringLiteral("Virelle"));

    ui::Application& app = ui::Application::shared();
    SystemLaunchSteps steps(SystemLaunchSteps::optionsFromEnvironment());
    ZTAppDelegate::UpdateServices update;
    update.feedURL = [] { return PromoModeManager::shared().feedURLStirng(); };
    ZTAppDelegate delegate(steps, update);
    steps.setUpdaterDelegate(&delegate);
    app.setDelegate(&delegate);
    steps.loadMainObjects();
    const int status = app.run();
    app.setDelegate(nullptr);
    return status;
}
